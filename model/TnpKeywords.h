// The keyword lines of a TNP record that more than one reader or writer of the program looks
// for, each spelled here once.
#pragma once

#include <string_view>

namespace kestrove::tnp {

inline constexpr std::string_view kIncludePrefix = "INCLUDE=";
inline constexpr std::string_view kIncludeYes = "INCLUDE=YES";
inline constexpr std::string_view kIncludeNo = "INCLUDE=NO";
inline constexpr std::string_view kTypePrefix = "TYPE=";
inline constexpr std::string_view kClassPrefix = "CLASS=";
inline constexpr std::string_view kBasePrefix = "BASE=";
inline constexpr std::string_view kTopsPrefix = "TOPS=";
// The class letters, in the order of the OpenAir mapping's columns.
inline constexpr std::string_view kClassLetters = "ABCDEFGX";

}  // namespace kestrove::tnp
