/*
 * Supplies the fixed tables and texts that preparation and conversion work from. A type name gives
 * a row and a class letter a column, and the two together pick the OpenAir code in the class
 * table, so names, letters and table must keep one order. PrepareOpenAir takes its table from here
 * when the user's mapping is missing or faulty, and the converter then looks codes up in that
 * copy.
 */
#include "openair/OpenAirTables.h"

#include "tnp/Keywords.h"

namespace kestrove {

// A letter's position here is its column, as classColumn returns it; X must stay at 7 to agree
// with kClassXColumn.
const std::string_view ClassLetters = tnp::kClassLetters;

// typeRowOf compares at most four characters, ignoring case, and takes the first row that fits:
// "TRA" gives row 6, "TRAF" row 7. Reordering moves the rows behind kFirstTypeRow and
// kOtherTypeRow too.
const std::array<std::string_view, kTypeCount> TnpTypeNames = {
    "CTA/CTR",      "Airways", "Restricted", "Prohibited", "Danger",   "Other",   "TRAINING_ZONE",
    "TRAFFIC_INFO", "GSEC",    "MATZ",       "TMZ",        "BOUNDARY", "Unknown",
};

// Paired by index with OACodeNames: entry 1 is "Q" here and "Danger" there.
const std::array<std::string_view, kOACodeCount> OACodes = {
    "R", "Q", "P", "A", "B", "C", "D", "GP", "CTR", "W",
};

const std::array<std::string_view, kOACodeCount> OACodeNames = {
    "Restricted", "Danger",  "Prohibited",        "Class_A", "Class_B",
    "Class_C",    "Class_D", "Glider_Prohibited", "CTA/CTR", "Wave Window",
};

const std::array<std::string_view, 16> KnownOpenAirClasses = {
    "A", "B", "C", "D", "E", "F", "G", "X", "R", "Q", "P", "W", "GP", "CTR", "TMZ", "RMZ",
};

// A TMZ record of class X reads row 10, column 7 and gets "D". Row 5, column 7, where the
// converter starts, gives "X".
const std::array<std::array<std::string_view, kClassCount>, kTypeCount> DefaultClassMap = {{
    {"A", "B", "C", "D", "E", "F", "G", "X"},  // CTA/CTR
    {"A", "A", "A", "A", "A", "A", "A", "A"},  // Airways
    {"R", "R", "R", "R", "R", "R", "R", "R"},  // Restricted
    {"P", "P", "P", "P", "P", "P", "P", "P"},  // Prohibited
    {"Q", "Q", "Q", "Q", "Q", "Q", "Q", "Q"},  // Danger
    {"A", "B", "C", "D", "E", "F", "G", "X"},  // Other
    {"Q", "Q", "Q", "Q", "Q", "Q", "Q", "Q"},  // TRAINING_ZONE
    {"Q", "Q", "Q", "Q", "Q", "Q", "Q", "Q"},  // TRAFFIC_INFO
    {"A", "B", "C", "D", "E", "F", "G", "X"},  // GSEC
    {"A", "B", "C", "D", "E", "F", "G", "X"},  // MATZ
    {"A", "B", "C", "D", "D", "D", "D", "D"},  // TMZ
    {"Q", "Q", "Q", "Q", "Q", "Q", "Q", "Q"},  // BOUNDARY
    {"Q", "Q", "Q", "Q", "Q", "Q", "Q", "Q"},  // Unknown
}};

// One block of five lines per OpenAir class, then a closing "*".
// clang-format off
const std::array<std::string_view, kColourLineCount> DefaultColourLines = {
    "*", "AC A",
        "*CLASS A. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC B",
        "*TMZ's. Green line, transparent.",
        "SP 0,2,0,255,0", "SB -1,-1,-1",
    "*", "AC C",
        "*CLASS C. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC CTR",
        "*CLASS CTR. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC D",
        "*CLASS D. Blue line, transparent.",
        "SP 0,2,0,0,255", "SB -1,-1,-1",
    "*", "AC E",
        "*CLASS E. Turquoise line, transparent.",
        "SP 0,2,0,255,255", "SB -1,-1,-1",
    "*", "AC G",
        "*CLASS G. Yellow line, transparent. Ignore Glider Prohibited",
        "SP 0,2,255,255,0", "SB -1,-1,-1",
    "*", "AC P",
        "*CLASS Prohibited. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC Q",
        "*CLASS Danger. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC R",
        "*CLASS Restricted. Red line, transparent.",
        "SP 0,2,255,0,0", "SB -1,-1,-1",
    "*", "AC W",
        "*CLASS Wave box. Black line, transparent.",
        "SP 0,2,256,256,256", "SB -1,-1,-1",
    "*",
};
// clang-format on

const std::array<std::string_view, 2> MappingIntroLines = {
    "# This file defines the mapping from TNP CLASS/TYPE to OA TYPE",
    "# OA TYPE is only formally defined for the following values",
};

// "3 chars" although four are read: the wording of the files already in users' hands.
const std::array<std::string_view, 4> MappingOutroLines = {
    "# However any string can be entered, only the first 3 chars are read.",
    "# This list must be complete.  The row labels are",
    "# for readability and are not checked by the code",
    "# TNP Class_TNP Type : OA Class",
};

// Marks the line as a comment, so that it does not count towards the 104 entries.
const std::string_view MappingCodeLinePrefix = "# ";
// Holds the colon without which an entry is reported as faulty.
const std::string_view MappingSeparator = " : ";
const std::string_view MappingLabelJoin = "_";

const std::string_view MissingColonMessage = "Missing ':'";
const std::string_view NoClassCodeMessage = "no class code after ':'";
// Begins with a blank because a number precedes it: with 12 faulty entries, ten are shown singly
// and this follows "2".
const std::string_view MoreFaultyEntriesMessage =
    " more entries without ':' or without a class code";
const std::string_view EntryCountMessage = "Incorrect number of entries";
const std::string_view MappingReadMessage = "User OpenAir mapping file successfully read.";
const std::string_view MappingNotFoundMessage =
    "User OpenAir mapping file not found.\r"
    "Default mapping will be used and mapping file\r"
    "will be created for user customisation.";
// The answer decides only whether the file is replaced; the defaults are used either way.
const std::string_view MappingFaultQuestion =
    "Error reading user OpenAir mapping file.\r"
    "Default mapping will be used.\r"
    "Do you want your file to be overwritten with the default?";

// At most four characters of the value follow, those typeRowOf compared.
const std::string_view CouldNotFindMessage = "Could not find ";

ClassTable defaultClassTable() {
    ClassTable table;
    for (std::size_t row = 0; row < kTypeCount; ++row) {
        // The cells own their text, so codes read from a file can replace them; a string_view
        // needs the explicit conversion.
        for (std::size_t column = 0; column < kClassCount; ++column)
            table[row][column] = std::string(DefaultClassMap[row][column]);
    }
    return table;
}

}  // namespace kestrove
