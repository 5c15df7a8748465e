// The two file questions the C++ library cannot answer portably, answered per platform.
#pragma once

#include <cstdio>
#include <filesystem>

namespace kestrove {

// Pushes a flushed file's bytes to the disk. Returns 0 or the platform's error number; a
// file system that cannot sync at all is no error.
int syncToDisk(std::FILE* file);

// 0 when the file may be written by this user or does not exist, else the error number.
int writeAccessError(const std::filesystem::path& file);

}  // namespace kestrove
