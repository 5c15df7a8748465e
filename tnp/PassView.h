// What the filter pass asks of the beginning of a master file's line, found once for each
// line: its rules test exact beginnings ("CLASS=", "TITLE=", "INCLUDE=YES") that the tags of
// the master file rely on, where a reader of the output reads the fields.
#pragma once

#include <string_view>

#include "base/TextUtil.h"
#include "tnp/Keywords.h"
#include "tnp/LineReader.h"

namespace kestrove::tnp {

struct LineStart {
    bool comment = false;
    bool include = false, includeYes = false, includeNo = false;
    bool classLine = false, classG = false;
    bool title = false;
    // TYPE with or without "=": the SeeYou rule follows every line that begins so.
    bool type = false, typeOther = false;
    // None of the rules looks at a line like this one (a POINT, BASE or TOPS line, say).
    bool plain = true;
};

// From the kind the reading of the line gave: the pass asks it of every line, and the kind
// answers for most. Inline for that.
inline LineStart startOf(std::string_view line, LineKind kind) {
    static constexpr std::string_view kYes = "YES", kNo = "NO", kG = "G", kEqualsOther = "=OTHER";
    LineStart start;
    switch (kind) {
        case LineKind::Comment:
            start.comment = true;
            break;
        case LineKind::Include: {
            const std::string_view rest = line.substr(kIncludePrefix.size());
            start.include = true;
            start.includeYes = beginsWith(rest, kYes);
            start.includeNo = beginsWith(rest, kNo);
            break;
        }
        case LineKind::Class:
            // "CLASS=" exactly: a CLASS line with a blank before its "=" is no class line here.
            start.classLine =
                line.size() > kClassKeyword.size() && line[kClassKeyword.size()] == '=';
            start.classG = start.classLine && beginsWith(line.substr(kClassPrefix.size()), kG);
            break;
        case LineKind::Type:
            start.type = true;
            start.typeOther = beginsWith(line.substr(kTypeKeyword.size()), kEqualsOther);
            break;
        case LineKind::Title:
            start.title = line.size() > kTitleKeyword.size() && line[kTitleKeyword.size()] == '=';
            break;
        default:
            return start;
    }
    start.plain = !(start.comment || start.include || start.classLine || start.title || start.type);
    return start;
}

inline LineStart startOf(std::string_view line) {
    return startOf(line, kindOf(line));
}

// The whole line is END, in any case: nothing after it is read.
inline bool isEndLine(std::string_view line) {
    return line.size() == kEndLine.size() && equalsIgnoreCase(line, kEndLine);
}

}  // namespace kestrove::tnp
