#include "base/FileLayer.h"

#include <cerrno>

#include "base/PlatformFile.h"

namespace kestrove {

int FileLayer::write(std::FILE* file, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return 0;
    return errno != 0 ? errno : EIO;
}

// On disk before the caller moves the name: a late write error or a crash must not leave a
// target empty or short in place of the old file.
int FileLayer::finish(std::FILE* file) {
    int error = std::fflush(file) != 0 ? errno : syncToDisk(file);
    if (std::fclose(file) != 0 && error == 0) error = errno;
    return error;
}

FileLayer& realDisk() {
    static FileLayer disk;
    return disk;
}

}  // namespace kestrove
