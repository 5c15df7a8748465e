// What the filter pass asks of the beginning of a master file's line, found once for each
// line: its rules test exact beginnings ("CLASS=", "TITLE=", "INCLUDE=YES") that the tags of
// the master file rely on, where a reader of the output reads the fields.
#pragma once

#include <string_view>

#include "base/TextUtil.h"
#include "tnp/Keywords.h"
#include "tnp/LineReader.h"

namespace kestrove::tnp {

// Bits, so that the pass copies the beginning of a line as one small word.
struct LineStart {
    bool comment : 1 = false;
    bool include : 1 = false, includeYes : 1 = false, includeNo : 1 = false;
    bool classLine : 1 = false, classG : 1 = false;
    bool title : 1 = false;
    // TYPE with or without "=": the SeeYou rule follows every line that begins so.
    bool type : 1 = false, typeOther : 1 = false;
    // None of the rules looks at a line like this one (a POINT, BASE or TOPS line, say).
    bool plain : 1 = true;
};

namespace detail {

// The beginning of a comment, INCLUDE, CLASS, TYPE or TITLE line, made whole at once. The kind
// says the line holds its keyword: what follows it is compared a word at a time.
inline LineStart ruledStartOf(std::string_view line, LineKind kind) {
    static constexpr ShortKeyword kYes{"YES"}, kNo{"NO"}, kEqualsOther{"=OTHER"};
    static constexpr char kG = 'G';
    switch (kind) {
        case LineKind::Comment:
            return {.comment = true, .plain = false};
        case LineKind::Include: {
            const std::string_view rest = line.substr(kIncludePrefix.size());
            return {.include = true,
                    .includeYes = kYes.begins(rest),
                    .includeNo = kNo.begins(rest),
                    .plain = false};
        }
        case LineKind::Class: {
            // "CLASS=" exactly: a CLASS line with a blank before its "=" is no class line here.
            const bool classLine =
                line.size() > kClassKeyword.size() && line[kClassKeyword.size()] == '=';
            const bool classG = classLine && line.size() > kClassPrefix.size() &&
                                lowerAscii(line[kClassPrefix.size()]) == lowerAscii(kG);
            return {.classLine = classLine, .classG = classG, .plain = !classLine};
        }
        case LineKind::Type:
            return {.type = true,
                    .typeOther = kEqualsOther.begins(line.substr(kTypeKeyword.size())),
                    .plain = false};
        case LineKind::Title: {
            const bool title =
                line.size() > kTitleKeyword.size() && line[kTitleKeyword.size()] == '=';
            return {.title = title, .plain = !title};
        }
        default:
            return {};
    }
}

}  // namespace detail

// From the kind the reading of the line gave: the pass asks it of every line, and the kind
// answers for most (a POINT, BASE or TOPS line, say) without a look at the line. Inline for
// that.
inline LineStart startOf(std::string_view line, LineKind kind) {
    switch (kind) {
        case LineKind::Comment:
        case LineKind::Include:
        case LineKind::Class:
        case LineKind::Type:
        case LineKind::Title:
            return detail::ruledStartOf(line, kind);
        default:
            return {};
    }
}

inline LineStart startOf(std::string_view line) {
    return startOf(line, kindOf(line));
}

// The whole line is END, in any case: nothing after it is read.
inline bool isEndLine(std::string_view line) {
    return line.size() == kEndLine.size() && equalsIgnoreCase(line, kEndLine);
}

}  // namespace kestrove::tnp
