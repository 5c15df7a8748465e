#include "base/PlatformFile.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrove {
namespace {

void (*interruptionCleanup)() = nullptr;

extern "C" void onSignal(int signal) {
    if (interruptionCleanup) interruptionCleanup();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

#ifdef _WIN32

namespace {

// The C library's error number for the system's error code, as its own calls would set it.
int errorNumberOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_INVALID_NAME:
            return EINVAL;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        default:
            return EIO;
    }
}

// The C library's stream over a handle the system opened; nullptr, with errno set, when the
// handle is invalid or the stream cannot be made, and then the handle is closed.
std::FILE* streamOf(HANDLE handle, int mode, const wchar_t* streamMode) {
    if (handle == INVALID_HANDLE_VALUE) {
        errno = errorNumberOf(GetLastError());
        return nullptr;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), mode);
    std::FILE* stream = descriptor < 0 ? nullptr : _wfdopen(descriptor, streamMode);
    if (stream == nullptr) {
        const int error = errno;
        if (descriptor < 0)
            CloseHandle(handle);
        else
            _close(descriptor);
        errno = error;
    }
    return stream;
}

// A file another run is reading cannot be replaced until it is closed, which takes it
// moments: the rename waits that long before it gives up.
constexpr ULONGLONG kReplaceWaitMilliseconds = 5000;

bool heldByAnother(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

}  // namespace

// Shared for deletion too: a run that has just given its new file this name holds it open with
// the right to delete it, and a reader that would not share that right could not open it.
std::FILE* openForReading(const std::filesystem::path& file) {
    return streamOf(CreateFileW(file.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr),
                    _O_RDONLY, L"rb");
}

// Opened for deletion too, and shared with nobody who would delete it: no other run can remove
// the file while it is open, and renameOpenFile can still give it its name through the handle.
// An open file that cannot be removed is Windows' own lock.
std::FILE* createNewFile(const std::filesystem::path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    std::FILE* stream = streamOf(handle, _O_WRONLY, L"wb");
    if (stream == nullptr && handle != INVALID_HANDLE_VALUE) {
        const int error = errno;
        _wremove(file.c_str());
        errno = error;
    }
    return stream;
}

void removeIfNoneHolds(const std::filesystem::path& file) {
    _wremove(file.c_str());
}

// Windows writes a file's cached bytes out by itself soon enough; there is no call to hurry it.
void startWritingToDisk(std::FILE*, std::uint64_t, std::size_t) {}

int syncToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0 ? 0 : errno;
}

// Through the open handle: a rename by name would need the file closed first, and in that
// moment another run could take it for a leftover.
int renameOpenFile(std::FILE* file, const std::filesystem::path&, const std::filesystem::path& to) {
    std::error_code error;
    const std::wstring name = std::filesystem::absolute(to, error).native();
    if (error) return EINVAL;
    std::vector<unsigned char> room(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(room.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::memcpy(rename->FileName, name.data(), rename->FileNameLength);
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    const ULONGLONG giveUp = GetTickCount64() + kReplaceWaitMilliseconds;
    for (DWORD pause = 1;; pause = pause < 64 ? 2 * pause : pause) {
        if (SetFileInformationByHandle(handle, FileRenameInfo, rename,
                                       static_cast<DWORD>(room.size())))
            return 0;
        const DWORD failure = GetLastError();
        if (!heldByAnother(failure) || GetTickCount64() >= giveUp) return errorNumberOf(failure);
        Sleep(pause);
    }
}

// Windows lets a program sync no folder; its file systems keep their names in order themselves.
int syncFolderToDisk(const std::filesystem::path&) {
    return 0;
}

int writeAccessError(const std::filesystem::path& file) {
    return _waccess(file.c_str(), 2) == 0 || errno == ENOENT ? 0 : errno;
}

void removeNow(const std::filesystem::path::value_type* name) {
    _wremove(name);
}

void onInterruption(void (*cleanup)()) {
    interruptionCleanup = cleanup;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

std::filesystem::path pathFromAnsi(std::string_view name) {
    if (name.empty()) return {};
    const int length = static_cast<int>(name.size());
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, name.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), length, wide.data(), wideLength);
    return std::filesystem::path(std::move(wide));
}

// A character outside the code page shows as the code page's default character.
std::string ansiName(const std::filesystem::path& file) {
    const std::wstring& wide = file.native();
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int ansiLength =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(ansiLength), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), length, ansi.data(), ansiLength, nullptr, nullptr);
    return ansi;
}

void useBinaryMode(std::FILE* stream) {
    _setmode(_fileno(stream), _O_BINARY);
}

#else

std::FILE* openForReading(const std::filesystem::path& file) {
    return std::fopen(file.c_str(), "rb");
}

namespace {

// The file open as descriptor still has the name it was made under.
bool stillNamed(int descriptor, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

// Another run's clean-up holds a file only for the moment it takes to remove it, and removes
// only a file it holds. So once this lock is taken, the name tells whether the file is still
// there; a file system that gives no locks at all leaves files unheld, and the clean-up cannot
// take them either.
std::FILE* createNewFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
    if (!stillNamed(descriptor, file)) {
        ::close(descriptor);
        errno = EEXIST;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (stream == nullptr) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(file.c_str());
        errno = error;
    }
    return stream;
}

// Held here, the file is no live run's: its writer is gone, or has yet to take its lock and
// will find its file gone and make another.
void removeIfNoneHolds(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) return;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && stillNamed(descriptor, file))
        ::unlink(file.c_str());
    ::close(descriptor);
}

void startWritingToDisk([[maybe_unused]] std::FILE* file, [[maybe_unused]] std::uint64_t from,
                        [[maybe_unused]] std::size_t size) {
#ifdef __linux__
    // Only a hint: the sync at the end still reports whatever fails.
    ::sync_file_range(::fileno(file), static_cast<off_t>(from), static_cast<off_t>(size),
                      SYNC_FILE_RANGE_WRITE);
#endif
}

int syncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL ? 0 : errno;
}

// Renamed while still open, so still held: a file closed first could be taken for a leftover.
int renameOpenFile(std::FILE*, const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int syncFolderToDisk(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    ::close(descriptor);
    return error;
}

int writeAccessError(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 || errno == ENOENT ? 0 : errno;
}

void removeNow(const std::filesystem::path::value_type* name) {
    ::unlink(name);
}

void onInterruption(void (*cleanup)()) {
    interruptionCleanup = cleanup;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

std::filesystem::path pathFromAnsi(std::string_view name) {
    return std::filesystem::path(name);
}

std::string ansiName(const std::filesystem::path& file) {
    return file.native();
}

void useBinaryMode(std::FILE*) {}

#endif

#ifdef __linux__

std::vector<int> allowedProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return {};
    std::vector<int> processors;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &set)) processors.push_back(processor);
    return processors;
}

int currentProcessor() {
    return ::sched_getcpu();
}

bool keepOnProcessors(const std::vector<int>& processors) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int processor : processors)
        if (processor >= 0 && processor < CPU_SETSIZE) CPU_SET(processor, &set);
    return ::pthread_setaffinity_np(::pthread_self(), sizeof set, &set) == 0;
}

#else

// Elsewhere, Windows among them, no run was measured to need its threads kept: the system
// places them.
std::vector<int> allowedProcessors() {
    return {};
}

int currentProcessor() {
    return -1;
}

bool keepOnProcessors(const std::vector<int>&) {
    return false;
}

#endif

}  // namespace kestrove
