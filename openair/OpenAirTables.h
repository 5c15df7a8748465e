// The constant tables and message texts of the OpenAir output: class letters, TNP type
// names, the built-in class mapping and colour block, and what the user is told.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kestrove {

inline constexpr std::size_t kTypeCount = 13;
inline constexpr std::size_t kClassCount = 8;
inline constexpr std::size_t kMappingEntryCount = kTypeCount * kClassCount;
inline constexpr std::size_t kOACodeCount = 10;
inline constexpr std::size_t kColourLineCount = 56;

// Rows and columns the converter starts from or falls back to.
inline constexpr std::size_t kFirstTypeRow = 0;             // "CTA/CTR": where an unknown TYPE goes
inline constexpr std::size_t kOtherTypeRow = 5;             // "Other": the row after preparation
inline constexpr std::size_t kClassXColumn = 7;             // "X"
inline constexpr std::size_t kNoClassColumn = kClassCount;  // a CLASS line without a letter

// OpenAir class code by TNP type (row) and TNP class letter (column).
using ClassTable = std::array<std::array<std::string, kClassCount>, kTypeCount>;

// The class letters in column order; column 7 is X.
extern const std::string_view ClassLetters;
extern const std::array<std::string_view, kTypeCount> TnpTypeNames;
// Only quoted as comment lines in a new mapping file.
extern const std::array<std::string_view, kOACodeCount> OACodes;
extern const std::array<std::string_view, kOACodeCount> OACodeNames;
extern const std::array<std::array<std::string_view, kClassCount>, kTypeCount> DefaultClassMap;
extern const std::array<std::string_view, kColourLineCount> DefaultColourLines;

// The comment lines of a new mapping file: the lines before the list of codes, the lines
// after it up to the entries, and how one code line and one entry line are joined.
extern const std::array<std::string_view, 2> MappingIntroLines;
extern const std::array<std::string_view, 4> MappingOutroLines;
extern const std::string_view MappingCodeLinePrefix;
extern const std::string_view MappingSeparator;
extern const std::string_view MappingLabelJoin;

// The class codes OpenAir readers commonly know: any other code in the mapping file is
// allowed, but a glide computer may not draw its airspaces as the pilot expects.
extern const std::array<std::string_view, 16> KnownOpenAirClasses;

// Messages and the question of the preparation; lines of one text are separated by CR.
extern const std::string_view MissingColonMessage;
// After "FILE, line N: ", for an entry whose colon is followed by no code.
extern const std::string_view NoClassCodeMessage;
// After "FILE: N", when more faulty entries were found than are shown one by one.
extern const std::string_view MoreFaultyEntriesMessage;
extern const std::string_view EntryCountMessage;
extern const std::string_view MappingReadMessage;
extern const std::string_view MappingNotFoundMessage;
extern const std::string_view MappingFaultQuestion;

// Shown by the converter, followed by the TYPE value that matched no type name.
extern const std::string_view CouldNotFindMessage;

// A copy of DefaultClassMap in the form the module state holds.
ClassTable defaultClassTable();

}  // namespace kestrove
