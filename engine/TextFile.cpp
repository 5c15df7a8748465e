#include "engine/TextFile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/KestroveError.h"
#include "engine/PlatformFile.h"

namespace kestrove {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;
long long writeLimitForTesting = -1;

std::string platformMessage(int error) { return std::generic_category().message(error); }

// A name beside the target that no other writer is using.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device seed;
    std::filesystem::path name = target;
    name += ".tmp" + std::to_string(seed() % 1000000);
    return name;
}

// Writing goes through a link to the file it names, as writing in place would: the chosen
// name may well be a link to a flight computer's card.
std::filesystem::path throughLinks(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) return target;
    std::filesystem::path real = std::filesystem::weakly_canonical(target, error);
    if (error) throw KestroveError(target, error.message());
    return real;
}

}  // namespace

void setWriteLimitForTesting(long long bytes) { writeLimitForTesting = bytes; }

TextReader::TextReader(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path_, error);
    if (std::filesystem::is_directory(status)) throw KestroveError(path_, platformMessage(EISDIR));
    // A pipe or a device put where a file should be would block the program or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw KestroveError(path_, "not a regular file");
    file_ = std::fopen(path_.string().c_str(), "rb");
    if (file_ == nullptr) throw KestroveError(path_, platformMessage(errno));
    buffer_.resize(kBufferSize);
}

TextReader::~TextReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool TextReader::fill() {
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    position_ = 0;
    if (end_ == 0 && std::ferror(file_))
        throw KestroveError(path_, lineNumber_ + 1, platformMessage(errno));
    return end_ > 0;
}

bool TextReader::readLine(std::string& line) {
    line.clear();
    bool any = false;
    for (;;) {
        if (position_ == end_ && !fill()) break;
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (buffer_[position_] == '\n') {
                ++position_;
                continue;
            }
        }
        any = true;
        const char* start = buffer_.data() + position_;
        const char* stop = buffer_.data() + end_;
        const char* cursor = start;
        while (cursor != stop && *cursor != '\n' && *cursor != '\r') ++cursor;
        line.append(start, cursor);
        position_ += static_cast<std::size_t>(cursor - start);
        if (cursor != stop) {
            skipLineFeed_ = (*cursor == '\r');
            ++position_;
            ++lineNumber_;
            return true;
        }
    }
    if (!any) return false;
    ++lineNumber_;
    return true;
}

TextWriter::TextWriter(std::filesystem::path target)
    : target_(throughLinks(target)), temporary_(temporaryBeside(target_)) {
    // The C library would stop the name at a NUL byte and write under a shorter name.
    if (target_.native().find('\0') != std::string::npos)
        throw KestroveError(target_, platformMessage(EINVAL));
    std::error_code error;
    if (std::filesystem::is_directory(target_, error))
        throw KestroveError(target_, platformMessage(EISDIR));
    // The rename would replace a file the user made read-only; writing in place would not.
    if (int denied = writeAccessError(target_); denied != 0)
        throw KestroveError(target_, platformMessage(denied));
    file_ = std::fopen(temporary_.string().c_str(), "wbx");
    if (file_ == nullptr) throw KestroveError(target_, platformMessage(errno));
    buffer_.reserve(kBufferSize);
}

TextWriter::~TextWriter() { discard(); }

void TextWriter::writeLine(std::string_view line) {
    put(line);
    put("\r\n");
}

void TextWriter::put(std::string_view bytes) {
    if (file_ == nullptr) fail(platformMessage(EBADF));
    if (buffer_.size() + bytes.size() > kBufferSize) flushBuffer();
    if (bytes.size() >= kBufferSize) {
        buffer_.assign(bytes);
        flushBuffer();
    } else {
        buffer_.append(bytes);
    }
}

void TextWriter::flushBuffer() {
    if (buffer_.empty()) return;
    if (writeLimitForTesting >= 0) {
        if (static_cast<long long>(buffer_.size()) > writeLimitForTesting)
            fail(platformMessage(ENOSPC));
        writeLimitForTesting -= static_cast<long long>(buffer_.size());
    }
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        fail(platformMessage(errno));
    buffer_.clear();
}

void TextWriter::commit() {
    if (file_ == nullptr) fail(platformMessage(EBADF));
    flushBuffer();
    std::FILE* file = file_;
    file_ = nullptr;
    // On disk before the name moves: a late write error or a crash must not leave the
    // target empty or short in place of the old file.
    int error = std::fflush(file) != 0 ? errno : syncToDisk(file);
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error != 0) fail(platformMessage(error));
    std::error_code renameError;
    std::filesystem::rename(temporary_, target_, renameError);
    if (renameError) fail(renameError.message());
    temporary_.clear();
}

void TextWriter::fail(const std::string& detail) {
    discard();
    throw KestroveError(target_, detail);
}

void TextWriter::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

}  // namespace kestrove
