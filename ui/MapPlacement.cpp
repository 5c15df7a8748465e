#include "ui/MapPlacement.h"

#include <algorithm>

namespace kestrove {
namespace {

constexpr int kGap = 8;

// One past the last pixel, so that the room between two frames counts true.
int endOf(const QRect& rect) {
    return rect.x() + rect.width();
}

}  // namespace

SideBySide placeSideBySide(const QRect& options, const QRect& room, const MapSizes& sizes) {
    const QSize wanted = sizes.wanted.boundedTo(room.size());
    const int right = endOf(room) - endOf(options) - kGap;
    const int left = options.x() - room.x() - kGap;
    bool onRight = right >= wanted.width() || right >= left;
    int width = std::min(wanted.width(), onRight ? right : left);
    SideBySide place{options, {}};
    if (width < sizes.useful) {
        // No side has room for a useful map: the options window goes to the edge it leans to
        // and the map takes what is left, up to its wanted width.
        onRight = options.center().x() < room.center().x();
        const int beside = room.width() - options.width() - kGap;
        // On a screen narrower than the map's smallest width the screen wins: the bounds of the
        // clamp must not cross.
        width = std::clamp(beside, std::min(sizes.smallest, wanted.width()), wanted.width());
        place.options.moveLeft(onRight ? room.x() : endOf(room) - options.width());
    }
    const int height = wanted.height();
    const int lowest = std::max(room.y(), room.y() + room.height() - height);
    const int top = std::clamp(options.y(), room.y(), lowest);
    const int x = onRight ? std::min(endOf(place.options) + kGap, endOf(room) - width)
                          : std::max(room.x(), place.options.x() - kGap - width);
    place.map = QRect(x, top, width, height);
    return place;
}

}  // namespace kestrove
