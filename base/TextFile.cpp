#include "base/TextFile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "base/KestroveError.h"
#include "base/PlatformFile.h"

namespace kestrove {
namespace {

// Reads of this size keep the system calls few; the buffer grows only for a longer line.
constexpr std::size_t kReadSize = 1 << 18;

std::string platformMessage(int error) {
    return std::generic_category().message(error);
}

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

TextReader::TextReader(std::filesystem::path path) : BufferedLineSource(std::move(path)) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path_, error);
    if (std::filesystem::is_directory(status)) throw KestroveError(path_, platformMessage(EISDIR));
    // A pipe or a device put where a file should be would block the program or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw KestroveError(path_, "not a regular file");
    file_ = openFile(path_, "rb");
    if (file_ == nullptr) throw KestroveError(path_, platformMessage(errno));
    capacity_ = kReadSize;
    buffer_ = std::make_unique<char[]>(capacity_);
    data_ = buffer_.get();
}

TextReader::~TextReader() {
    if (file_ != nullptr) std::fclose(file_);
}

// The part of a line already in view moves to the front; a line longer than the buffer
// doubles it.
bool TextReader::refill() {
    std::size_t kept = end_ - begin_;
    if (kept == capacity_) {
        std::unique_ptr<char[]> larger = std::make_unique<char[]>(2 * capacity_);
        std::memcpy(larger.get(), buffer_.get(), kept);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    } else if (begin_ > 0 && kept > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, kept);
    }
    data_ = buffer_.get();
    begin_ = 0;
    end_ = kept;
    std::size_t room = capacity_ - kept;
    std::size_t read = std::fread(buffer_.get() + kept, 1, room, file_);
    if (read == 0 && std::ferror(file_))
        throw KestroveError(path_, lineNumber_ + 1, platformMessage(errno));
    end_ += read;
    return read > 0;
}

TextWriter::TextWriter(std::filesystem::path target, FileLayer& disk)
    : target_(throughLinks(target)), disk_(disk) {
    // The C library would stop the name at a NUL byte and write under a shorter name.
    if (target_.native().find('\0') != std::string::npos) fail(EINVAL);
    std::error_code error;
    if (std::filesystem::is_directory(target_, error)) fail(EISDIR);
    // The rename would replace a file the user made read-only; writing in place would not.
    if (int denied = writeAccessError(target_); denied != 0) fail(denied);
    const std::filesystem::path temporary = temporaryBeside(target_);
    file_ = openFile(temporary, "wbx");
    if (file_ == nullptr) fail(errno);
    temporary_ = temporary;
    buffer_ = std::make_unique<char[]>(kBufferSize);
}

TextWriter::~TextWriter() {
    discard();
}

void TextWriter::emitPieces(std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) put(piece);
    put("\r\n");
}

void TextWriter::putAfterFlush(std::string_view bytes) {
    flushBuffer();
    if (bytes.size() < kBufferSize) {
        std::memcpy(buffer_.get(), bytes.data(), bytes.size());
        used_ = bytes.size();
    } else if (int error = disk_.write(file_, bytes); error != 0) {
        fail(error);
    }
}

void TextWriter::flushBuffer() {
    if (file_ == nullptr) fail(EBADF);
    if (used_ == 0) return;
    if (int error = disk_.write(file_, std::string_view(buffer_.get(), used_)); error != 0)
        fail(error);
    used_ = 0;
}

void TextWriter::commit() {
    flushBuffer();
    std::FILE* file = file_;
    file_ = nullptr;
    if (int error = disk_.finish(file); error != 0) fail(error);
    std::error_code renameError;
    std::filesystem::rename(temporary_, target_, renameError);
    if (renameError) fail(renameError.message());
    temporary_.clear();
}

void TextWriter::fail(int error) {
    fail(platformMessage(error));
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
