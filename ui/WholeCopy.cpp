#include "ui/WholeCopy.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "base/KestroveError.h"
#include "base/PlatformFile.h"
#include "base/TemporaryFiles.h"

namespace kestrove {
namespace {

constexpr std::size_t kPiece = 1 << 16;

// Closes on every way out.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The bytes of from into to, an open file; 0 or the platform's error number.
int copyBytes(std::FILE* from, std::FILE* to) {
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    for (;;) {
        const std::size_t read = std::fread(buffer.get(), 1, kPiece, from);
        if (read > 0 && std::fwrite(buffer.get(), 1, read, to) != read) return errno ? errno : EIO;
        if (read < kPiece) return std::ferror(from) ? (errno ? errno : EIO) : 0;
    }
}

}  // namespace

// Through a temporary file beside the target, named, held and kept in mind as the safe
// writer's are, so that neither an interruption nor another run's clean-up leaves half a copy;
// on the disk before it takes the target's name.
void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    const File source(openForReading(from));
    if (!source) throw KestroveError(from, std::strerror(errno));
    const std::filesystem::path temporary = temporaryNameIn(to.parent_path());
    const std::size_t kept = remember(temporary);
    File copy(createNewFile(temporary));
    int error = copy ? 0 : errno;
    if (!error) error = copyBytes(source.get(), copy.get());
    if (!error && std::fflush(copy.get()) != 0) error = errno;
    if (!error) error = syncToDisk(copy.get());
    if (!error) error = renameOpenFile(copy.get(), temporary, to);
    copy.reset();
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    forget(kept);
    if (!error) error = syncFolderToDisk(to.parent_path());
    if (error) throw KestroveError(to, std::strerror(error));
}

}  // namespace kestrove
