#include "base/LineSource.h"

#include "base/KestroveError.h"

namespace kestrove {

bool LineSource::readLine(std::string& line) {
    std::string_view view;
    if (!next(view)) {
        line.clear();
        return false;
    }
    line.assign(view);
    return true;
}

void LineSource::tooLong() const {
    throw KestroveError(path_, "line " + std::to_string(lineNumber_ + 1) +
                                   " is longer than 1 MiB: the file is damaged");
}

bool LineSource::lastLine(std::string_view& line) {
    if (begin_ == end_) return false;
    if (end_ - begin_ > kLongestLine) tooLong();
    line = std::string_view(data_ + begin_, end_ - begin_);
    begin_ = end_;
    skipLineFeed_ = false;
    ++lineNumber_;
    return true;
}

MemoryLineSource::MemoryLineSource(std::string text, std::filesystem::path name)
    : LineSource(std::move(name)), text_(std::move(text)) {
    data_ = text_.data();
    end_ = text_.size();
}

}  // namespace kestrove
