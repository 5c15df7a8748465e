/*
 * Passes disk steps on to stdio and the platform functions, with failures returned as error
 * numbers; the class holds no data, so one shared instance can serve every caller.
 */
#include "base/FileLayer.h"

#include <cerrno>

#include "base/PlatformFile.h"

namespace kestrove {

int FileLayer::write(std::FILE* file, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return 0;
    return errno != 0 ? errno : EIO;
}

void FileLayer::startWriting(std::FILE* file, std::uint64_t from, std::size_t size) {
    startWritingToDisk(file, from, size);
}

int FileLayer::sync(std::FILE* file) {
    // The stream's buffer has to reach the system first: syncToDisk works on the descriptor and
    // would miss bytes still held by stdio.
    return std::fflush(file) != 0 ? errno : syncToDisk(file);
}

int FileLayer::rename(std::FILE* file, const std::filesystem::path& from,
                      const std::filesystem::path& to) {
    return renameOpenFile(file, from, to);
}

int FileLayer::close(std::FILE* file) {
    return std::fclose(file) != 0 ? errno : 0;
}

int FileLayer::syncFolder(const std::filesystem::path& folder) {
    return syncFolderToDisk(folder);
}

FileLayer& realDisk() {
    static FileLayer disk;
    return disk;
}

}  // namespace kestrove
