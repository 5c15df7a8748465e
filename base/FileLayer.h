// The calls a safe write makes on the disk, in one place, so that a test can hand a writer a
// disk that fills up, fails or loses power, the way the platform would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace kestrove {

class FileLayer {
  public:
    virtual ~FileLayer() = default;
    // Each returns 0 or the platform's error number.
    virtual int write(std::FILE* file, std::string_view bytes);
    // Has the disk start writing bytes written before, from that offset on, without waiting:
    // the sync at the end then has less to wait for. Where the platform cannot, nothing.
    virtual void startWriting(std::FILE* file, std::uint64_t from, std::size_t size);
    // Flushes and puts the bytes on the disk, so that a crash cannot leave the file short.
    virtual int sync(std::FILE* file);
    // Gives the open file, from, the name to in the same folder, replacing what is there.
    virtual int rename(std::FILE* file, const std::filesystem::path& from,
                       const std::filesystem::path& to);
    // Closes the file, whatever happens.
    virtual int close(std::FILE* file);
    // Puts the folder's names on the disk: only then does a rename outlast a power cut.
    virtual int syncFolder(const std::filesystem::path& folder);
};

// The disk as the platform gives it.
FileLayer& realDisk();

}  // namespace kestrove
