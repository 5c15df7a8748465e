// The words of the settings file, each written here once.
#pragma once

namespace kestrove::keyword {

inline constexpr const char* GeneralSection = "[GENERALSection]";
inline constexpr const char* WaveBoxSection = "[WAVEBOXSection]";
inline constexpr const char* LoASection = "[LOASection]";
inline constexpr const char* RAASection = "[RAAOmit]";
inline constexpr const char* SpatialSection = "[SpacialSection]";
inline constexpr const char* GlidingSection = "[GlidingSection]";
inline constexpr const char* OutputSection = "[OUTPUTSection]";

inline constexpr const char* HIRTAs = "HIRTAs";
inline constexpr const char* RadioMasts = "RTMs";
inline constexpr const char* GasVents = "GVSs";
inline constexpr const char* NoMATZs = "NoMATZs";
inline constexpr const char* ATZasD = "ATZasD";
inline constexpr const char* Trim = "TRIM";
inline constexpr const char* TnpX = "TNPX";
inline constexpr const char* ILSasG = "ILSasG";
inline constexpr const char* ILSomit = "ILSomit";
inline constexpr const char* NoGC = "NoGC";
inline constexpr const char* Micro = "MICRO=";
inline constexpr const char* NonATZ = "NONATZ=";
inline constexpr const char* Home = "HOME=";
inline constexpr const char* North = "SOono=";
inline constexpr const char* South = "SOoso=";
inline constexpr const char* ExcludeAbove = "SOoba";

inline constexpr char WaveBoxSelected = 'M';
inline constexpr char WaveBoxBoundaries = 'B';

}  // namespace kestrove::keyword
