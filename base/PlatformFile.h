// The file questions the C++ library cannot answer portably, answered per platform. Every
// call to the operating system outside the C++ library stands in PlatformFile.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove {

// Opens a file of any name to read its bytes; nullptr, with errno set, when it cannot.
std::FILE* openForReading(const std::filesystem::path& file);

// Creates a file that must not exist yet and opens it to write bytes, held for as long as it
// is open so that another run can tell it is in use; nullptr, with errno set, when it cannot.
// errno is EEXIST when the name is taken, or when another run took the file for a leftover in
// the moment before it was held: another name will do.
std::FILE* createNewFile(const std::filesystem::path& file);

// Removes a file made by createNewFile unless a live process holds it open: what a run killed
// outright left behind. Where the platform cannot tell, the file stays.
void removeIfNoneHolds(const std::filesystem::path& file);

// Has the disk start writing size bytes of the file from the offset from, written to the
// system before, and returns at once; where the platform cannot, it does nothing.
void startWritingToDisk(std::FILE* file, std::uint64_t from, std::size_t size);

// Pushes a flushed file's bytes to the disk. Returns 0 or the platform's error number; a
// file system that cannot sync at all is no error.
int syncToDisk(std::FILE* file);

// Gives a file made by createNewFile, still open, the name to in its folder, replacing the
// file there: it stays held until its new name is in place. 0 or the platform's error number.
int renameOpenFile(std::FILE* file, const std::filesystem::path& from,
                   const std::filesystem::path& to);

// Pushes the folder's names to the disk, a rename among them. 0 or the platform's error
// number; a file system that cannot sync a folder is no error.
int syncFolderToDisk(const std::filesystem::path& folder);

// 0 when the file may be written by this user or does not exist, else the error number.
int writeAccessError(const std::filesystem::path& file);

// Removes the file of that name; safe inside a signal handler, so it reports nothing.
void removeNow(const std::filesystem::path::value_type* name);

// Calls cleanup, once, when the process is interrupted or asked to end, then lets the signal
// end it as it would have. Cleanup may only do what is safe inside a signal handler.
void onInterruption(void (*cleanup)());

// The core keeps names as bytes in the ANSI code page, the way a command line, a master
// file's header and the messages carry them. Windows spells paths wide, so a name crosses
// over by the code page; elsewhere the bytes are the name.
std::filesystem::path pathFromAnsi(std::string_view name);
std::string ansiName(const std::filesystem::path& file);

// A stream that carries bytes as they are: Windows would write each "\n" as "\r\n".
void useBinaryMode(std::FILE* stream);

// The processors the calling thread may run on, by number; none where the platform does not
// say, and so where nothing is kept on a processor.
std::vector<int> allowedProcessors();
// The processor the calling thread runs on now; -1 where the platform does not say.
int currentProcessor();
// Lets the calling thread run only on these processors. False when the system refuses.
bool keepOnProcessors(const std::vector<int>& processors);

}  // namespace kestrove
