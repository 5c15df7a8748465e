#include "base/PlatformFile.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kestrove {

#ifdef _WIN32

int syncToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0 ? 0 : errno;
}

int writeAccessError(const std::filesystem::path& file) {
    return _waccess(file.c_str(), 2) == 0 || errno == ENOENT ? 0 : errno;
}

#else

int syncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL ? 0 : errno;
}

int writeAccessError(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 || errno == ENOENT ? 0 : errno;
}

#endif

}  // namespace kestrove
