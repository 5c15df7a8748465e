// Colours as people see them, for judging the map's palette: sRGB to CIELAB (D65), the
// CIEDE2000 colour difference, and the simulations of dichromatic vision by Machado, Oliveira
// and Fernandes (2009) at full severity, applied to linear sRGB.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "map/Palette.h"

namespace kestrove::testing {

// L runs from 0 for black to 100 for white; a and b are signed and lie at about 0 for greys.
struct Lab {
    double L = 0, a = 0, b = 0;
};

enum class Vision { Normal, Deuteranopia, Protanopia };

using Matrix = std::array<std::array<double, 3>, 3>;

// Returns null for normal vision, which tells labOf to skip the step. Each row sums to 1 within
// rounding, so greys and white pass through unchanged.
inline const Matrix* simulation(Vision vision) {
    static constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                           {0.280085, 0.672501, 0.047413},
                                           {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                                         {0.114503, 0.786281, 0.099216},
                                         {-0.003882, -0.048116, 1.051998}}};
    switch (vision) {
        case Vision::Deuteranopia:
            return &kDeuteranopia;
        case Vision::Protanopia:
            return &kProtanopia;
        default:
            return nullptr;
    }
}

// Undoes the sRGB transfer curve, giving 0 to 1. Channels 0 to 10 fall on the straight part; 128
// gives about 0.216, not a half.
inline double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline Lab labOf(Colour colour, Vision vision = Vision::Normal) {
    std::array<double, 3> rgb{linear(colour.red), linear(colour.green), linear(colour.blue)};
    if (const Matrix* m = simulation(vision)) {
        // Every row reads all three old channels, so the results need an array of their own. The
        // clamp is needed because rows can leave the range: pure blue gives a red of -0.228 for
        // deuteranopia.
        std::array<double, 3> seen{};
        for (int i = 0; i < 3; ++i)
            seen[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2],
                                 0.0, 1.0);
        rgb = seen;
    }
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // The straight part replaces the cube root near zero, where that is too steep. Both give 6/29
    // at the join.
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    // Dividing by the white point makes all three equal for a grey, so a and b vanish.
    const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation of CIEDE2000, with kL = kC = kH = 1.
inline double ciede2000(const Lab& one, const Lab& two) {
    constexpr double kPi = std::numbers::pi;
    const auto degrees = [](double radians) { return radians * 180 / kPi; };
    const auto radians = [](double degrees) { return degrees * kPi / 180; };
    const auto pow7 = [](double v) { return std::pow(v, 7); };
    const double meanC = (std::hypot(one.a, one.b) + std::hypot(two.a, two.b)) / 2;
    // Stretches a for colours near grey: g nears 0.5 at no chroma, is about 0.15 at 25 and fades
    // to 0 beyond.
    const double g = 0.5 * (1 - std::sqrt(pow7(meanC) / (pow7(meanC) + pow7(25))));
    const double a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const double c1 = std::hypot(a1, one.b), c2 = std::hypot(a2, two.b);
    const auto hue = [&](double a, double b) {
        return a == 0 && b == 0 ? 0.0 : std::fmod(degrees(std::atan2(b, a)) + 360, 360);
    };
    const double h1 = hue(a1, one.b), h2 = hue(a2, two.b);
    double dh = 0;
    if (c1 * c2 != 0) {
        // Takes the short way round the hue circle: from 350 to 10 the difference is -340, which
        // becomes 20.
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = two.L - one.L, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh / 2));
    const double meanL = (one.L + two.L) / 2, meanCp = (c1 + c2) / 2;
    // A grey has hue 0, so when either colour is grey the sum is already the other's hue and must
    // not be halved.
    double meanH = h1 + h2;
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            meanH = (h1 + h2) / 2;
        } else {
            // The hues lie on either side of 0, so the plain mean would point the opposite way:
            // 350 and 20 give 5, not 185.
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) +
                     0.24 * std::cos(radians(2 * meanH)) + 0.32 * std::cos(radians(3 * meanH + 6)) -
                     0.20 * std::cos(radians(4 * meanH - 63));
    const double rotation = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * std::sqrt(pow7(meanCp) / (pow7(meanCp) + pow7(25)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp, sh = 1 + 0.015 * meanCp * t;
    // Counts almost only for blues, as the rotation peaks at hue 275 and dies away within a few
    // tens of degrees.
    const double rt = -std::sin(radians(2 * rotation)) * rc;
    // Swapping the colours flips the sign of all three differences, so the order of the arguments
    // does not matter.
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}

}  // namespace kestrove::testing
