// The words of the settings file, each written here once. The output formats' keywords stand
// in the output format table.
#pragma once

#include <string_view>

namespace kestrove::keyword {

inline constexpr std::string_view kGeneralSection = "[GENERALSection]";
inline constexpr std::string_view kWaveBoxSection = "[WAVEBOXSection]";
inline constexpr std::string_view kLoASection = "[LOASection]";
inline constexpr std::string_view kRAASection = "[RAAOmit]";
inline constexpr std::string_view kSpatialSection = "[SpacialSection]";
inline constexpr std::string_view kGlidingSection = "[GlidingSection]";
inline constexpr std::string_view kOutputSection = "[OUTPUTSection]";

inline constexpr std::string_view kHIRTAs = "HIRTAs";
inline constexpr std::string_view kRadioMasts = "RTMs";
inline constexpr std::string_view kGasVents = "GVSs";
inline constexpr std::string_view kNoMATZs = "NoMATZs";
inline constexpr std::string_view kATZasD = "ATZasD";
// Older words for the Glide Navigator format, still read; the writer never produces them.
inline constexpr std::string_view kTrim = "TRIM";
inline constexpr std::string_view kTnpX = "TNPX";
inline constexpr std::string_view kILSasG = "ILSasG";
inline constexpr std::string_view kILSomit = "ILSomit";
inline constexpr std::string_view kNoGC = "NoGC";
inline constexpr std::string_view kMicro = "MICRO=";
inline constexpr std::string_view kNonATZ = "NONATZ=";
inline constexpr std::string_view kHome = "HOME=";
inline constexpr std::string_view kNorth = "SOono=";
inline constexpr std::string_view kSouth = "SOoso=";
inline constexpr std::string_view kExcludeAbove = "SOoba";

inline constexpr char kWaveBoxSelected = 'M';
inline constexpr char kWaveBoxBoundaries = 'B';
inline constexpr char kSectionMark = '[';

}  // namespace kestrove::keyword
