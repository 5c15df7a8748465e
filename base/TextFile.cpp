#include "base/TextFile.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/PlatformFile.h"
#include "base/TemporaryFiles.h"

namespace kestrove {
namespace {

// Reads of this size keep the system calls few; the buffer grows only for a longer line.
constexpr std::size_t kReadSize = 1 << 16;

// A name another file has, or one whose file another run's clean-up took in the moment before
// it was held, costs another try; this many in a row is no chance but a fault.
constexpr int kNameAttempts = 100;

std::string platformMessage(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void refuse(const std::filesystem::path& target, const std::string& detail) {
    throw KestroveError(target, detail);
}

// The file a write of target lands in: links followed to the file they name, as writing in
// place would, since the chosen name may well be a link to a flight computer's card. What
// exists there must be a regular file; a link whose folder is not there (a card not put in)
// is refused rather than replaced by a file of its own.
std::filesystem::path writeTarget(const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path place = followLinks(target, error);
    if (error) refuse(target, error.message());
    switch (std::filesystem::symlink_status(place, error).type()) {
        case std::filesystem::file_type::not_found:
            if (place != target && !std::filesystem::is_directory(folderOf(place), error))
                refuse(target, "is a link to " + ansiName(place) +
                                   ", and the folder it points into is not there");
            return place;
        case std::filesystem::file_type::regular:
            return place;
        case std::filesystem::file_type::directory:
            refuse(target, platformMessage(EISDIR));
        default:
            if (error) refuse(target, error.message());
            // A pipe or a device would be replaced by a file, or never take the bytes.
            refuse(target, "not a regular file");
    }
}

// The new file takes the place of the old one with the old one's permissions: a settings
// file the user made readable by the owner alone stays so. A file system that keeps no
// permissions (a memory card, say) is no error.
void keepPermissionsOf(const std::filesystem::path& target, const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status old = std::filesystem::status(target, error);
    if (error || !std::filesystem::is_regular_file(old)) return;
    std::filesystem::permissions(file, old.permissions(), error);
}

}  // namespace

TextReader::TextReader(std::filesystem::path path) : LineSource(std::move(path)) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path_, error);
    if (std::filesystem::is_directory(status)) throw KestroveError(path_, platformMessage(EISDIR));
    // A pipe or a device put where a file should be would block the program or never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw KestroveError(path_, "not a regular file");
    file_ = openForReading(path_);
    if (file_ == nullptr) throw KestroveError(path_, platformMessage(errno));
    // The reader has a buffer of its own: without one of the stream's as well, each refill is
    // one read of the file straight into it, not two through a copy.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    capacity_ = kReadSize;
    // Left unfilled: every byte is read in before it is looked at, and zeros would cost each
    // file opened, however short, a pass over the whole buffer.
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    data_ = buffer_.get();
}

TextReader::~TextReader() {
    if (file_ != nullptr) std::fclose(file_);
}

// The part of a line already in view moves to the front; a line longer than the buffer
// doubles it, up to the longest line there may be.
bool TextReader::refill() {
    std::size_t kept = end_ - begin_;
    if (kept > kLongestLine) tooLong();
    if (kept == capacity_) {
        std::unique_ptr<char[]> larger = std::make_unique_for_overwrite<char[]>(2 * capacity_);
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

TextWriter::TextWriter(std::filesystem::path target, FileLayer& disk) : disk_(disk) {
    // The C library would stop the name at a NUL byte and write under a shorter name.
    if (target.native().find('\0') != std::string::npos)
        throw KestroveError(target, platformMessage(EINVAL));
    target_ = writeTarget(target);
    if (std::optional<std::string_view> fault = streamNameFault(ansiName(target_.filename())))
        throw KestroveError(target, std::string(*fault));
    // The rename would replace a file the user made read-only; writing in place would not.
    if (int denied = writeAccessError(target_); denied != 0) fail(denied);
    folder_ = folderOf(target_);
    removeLeftoversIn(folder_);
    createTemporaryFile();
    keepPermissionsOf(target_, temporary_);
    buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
}

TextWriter::~TextWriter() {
    discard();
}

void TextWriter::emitPieces(std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) put(piece);
    put(kLineEnd);
}

void TextWriter::putAfterFlush(std::string_view bytes) {
    handOverBuffer();
    if (bytes.size() < capacity_) {
        std::memcpy(buffer_.get(), bytes.data(), bytes.size());
        used_ = bytes.size();
    } else {
        flushBuffer();
        if (int error = disk_.write(file_, bytes); error != 0) fail(error);
    }
}

void TextWriter::handOverBuffer() {
    if (file_ == nullptr) fail(EBADF);
    if (!behind_ && !writesInLine_) {
        try {
            behind_ = std::make_unique<WriteBehind>(disk_, file_);
        } catch (const std::system_error&) {
            writesInLine_ = true;
        }
    }
    if (!behind_) {
        flushBuffer();
        return;
    }
    if (int error = behind_->write(buffer_, used_); error != 0) fail(error);
    capacity_ = WriteBehind::kBufferSize;
    used_ = 0;
}

// Writes the buffer here, after everything handed over before.
void TextWriter::flushBuffer() {
    if (file_ == nullptr) fail(EBADF);
    if (behind_) {
        if (int error = behind_->finish(); error != 0) fail(error);
    }
    if (used_ == 0) return;
    if (int error = disk_.write(file_, std::string_view(buffer_.get(), used_)); error != 0)
        fail(error);
    used_ = 0;
}

void TextWriter::createTemporaryFile() {
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path temporary = temporaryNameIn(target_.parent_path());
        // Kept in mind before it exists, so that no moment of an interruption leaves it behind.
        remembered_ = remember(temporary);
        file_ = createNewFile(temporary);
        if (file_ != nullptr) {
            temporary_ = temporary;
            return;
        }
        const int error = errno;
        forget(remembered_);
        if (error != EEXIST || attempt == kNameAttempts) fail(error);
    }
}

// The bytes on the disk before the name moves, and the name on the disk before the run says
// it is done: after a power cut the target is the old file or the new one whole, and once
// commit returns, the new one. The file stays open, and so held, until it has its name.
void TextWriter::commit() {
    flushBuffer();
    behind_.reset();
    if (int error = disk_.sync(file_); error != 0) fail(error);
    if (int error = disk_.rename(file_, temporary_, target_); error != 0) fail(error);
    temporary_.clear();
    forget(remembered_);
    std::FILE* file = file_;
    file_ = nullptr;
    if (int error = disk_.close(file); error != 0) fail(error);
    if (int error = disk_.syncFolder(folder_); error != 0) fail(error);
}

void TextWriter::fail(int error) {
    fail(platformMessage(error));
}

void TextWriter::fail(const std::string& detail) {
    discard();
    throw KestroveError(target_, detail);
}

void TextWriter::discard() {
    // The thread writing behind lets go of the file first.
    behind_.reset();
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
        forget(remembered_);
    }
}

}  // namespace kestrove
