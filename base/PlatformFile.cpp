#include "base/PlatformFile.h"

#include <cerrno>
#include <csignal>

#ifdef _WIN32
#include <io.h>
#include <stdio.h>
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

std::FILE* createNewFile(const std::filesystem::path& file) {
    return _wfopen(file.c_str(), L"wbx");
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

#else

std::FILE* openForReading(const std::filesystem::path& file) {
    return std::fopen(file.c_str(), "rb");
}

std::FILE* createNewFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    // A lock the file system cannot give (some network disks) only costs the leftover check.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    std::FILE* opened = ::fdopen(descriptor, "wb");
    if (opened == nullptr) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(file.c_str());
        errno = error;
    }
    return opened;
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

#endif

}  // namespace kestrove
