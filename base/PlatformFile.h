// The file questions the C++ library cannot answer portably, answered per platform.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrove {

// Pushes a flushed file's bytes to the disk. Returns 0 or the platform's error number; a
// file system that cannot sync at all is no error.
int syncToDisk(std::FILE* file);

// 0 when the file may be written by this user or does not exist, else the error number.
int writeAccessError(const std::filesystem::path& file);

// std::fopen for a path of any name; mode may hold "x" (create, fail if it exists).
std::FILE* openFile(const std::filesystem::path& file, const char* mode);

// The core keeps names as bytes in the ANSI code page, the way a command line, a master
// file's header and the messages carry them. Windows spells paths wide, so a name crosses
// over by the code page; elsewhere the bytes are the name.
std::filesystem::path pathFromAnsi(std::string_view name);
std::string ansiName(const std::filesystem::path& file);

// A stream that carries bytes as they are: Windows would write each "\n" as "\r\n".
void useBinaryMode(std::FILE* stream);

}  // namespace kestrove
