#include "base/LineSource.h"

#include <cstring>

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

// The first CR or LF from begin_ on, or the end of the bytes in view. memchr looks at many
// bytes at once. Where the next LF lies is kept until the line reaches it, so a file that
// ends its lines with a lone CR is not searched to the end of the buffer for every line.
const char* BufferedLineSource::findLineEnd() {
    if (begin_ == end_) return data_ + end_;
    if (!lineFeedKnown_ || lineFeedAt_ < begin_) {
        const void* found = std::memchr(data_ + begin_, '\n', end_ - begin_);
        lineFeedAt_ =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - data_) : end_;
        lineFeedKnown_ = true;
    }
    const void* carriageReturn = std::memchr(data_ + begin_, '\r', lineFeedAt_ - begin_);
    return carriageReturn ? static_cast<const char*>(carriageReturn) : data_ + lineFeedAt_;
}

bool BufferedLineSource::next(std::string_view& line) {
    for (;;) {
        if (skipLineFeed_ && begin_ < end_) {
            skipLineFeed_ = false;
            if (data_[begin_] == '\n') ++begin_;
        }
        const char* start = data_ + begin_;
        const char* stop = data_ + end_;
        const char* lineEnd = findLineEnd();
        if (lineEnd != stop) {
            line = std::string_view(start, static_cast<std::size_t>(lineEnd - start));
            skipLineFeed_ = *lineEnd == '\r';
            begin_ += line.size() + 1;
            ++lineNumber_;
            return true;
        }
        lineFeedKnown_ = false;
        if (!refill()) break;
    }
    // The last line has no line end of its own.
    if (begin_ == end_) return false;
    line = std::string_view(data_ + begin_, end_ - begin_);
    begin_ = end_;
    skipLineFeed_ = false;
    ++lineNumber_;
    return true;
}

MemoryLineSource::MemoryLineSource(std::string text, std::filesystem::path name)
    : BufferedLineSource(std::move(name)), text_(std::move(text)) {
    data_ = text_.data();
    end_ = text_.size();
}

}  // namespace kestrove
