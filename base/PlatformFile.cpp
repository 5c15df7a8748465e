#include "base/PlatformFile.h"

#include <cerrno>
#include <csignal>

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
#include <sys/file.h>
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

std::FILE* openForReading(const std::filesystem::path& file) {
    return _wfopen(file.c_str(), L"rb");
}

// The C runtime MinGW links (msvcrt) does not know fopen's "x"; an exclusive create does the
// same. An open file cannot be removed on Windows, which is lock enough.
std::FILE* createNewFile(const std::filesystem::path& file) {
    const int descriptor =
        _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = _wfdopen(descriptor, L"wb");
    if (stream == nullptr) {
        const int error = errno;
        _close(descriptor);
        _wremove(file.c_str());
        errno = error;
    }
    return stream;
}

bool lockedByAnother(const std::filesystem::path&) {
    return false;
}

int syncToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0 ? 0 : errno;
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

std::FILE* createNewFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    // A lock the file system cannot give (some network disks) only costs the leftover check.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (stream == nullptr) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(file.c_str());
        errno = error;
    }
    return stream;
}

bool lockedByAnother(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return locked;
}

int syncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL ? 0 : errno;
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

}  // namespace kestrove
