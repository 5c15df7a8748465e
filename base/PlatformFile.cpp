#include "base/PlatformFile.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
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

// The C runtime MinGW links (msvcrt) does not know fopen's "x"; an exclusive create does
// the same.
std::FILE* openFile(const std::filesystem::path& file, const char* mode) {
    if (std::strchr(mode, 'x') == nullptr) {
        std::wstring wideMode(mode, mode + std::strlen(mode));
        return _wfopen(file.c_str(), wideMode.c_str());
    }
    if (std::strcmp(mode, "wbx") != 0) {
        errno = EINVAL;
        return nullptr;
    }
    int descriptor =
        _wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = _wfdopen(descriptor, L"wb");
    if (stream == nullptr) {
        int error = errno;
        _close(descriptor);
        errno = error;
    }
    return stream;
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

int syncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0 || errno == EINVAL ? 0 : errno;
}

int writeAccessError(const std::filesystem::path& file) {
    return ::access(file.c_str(), W_OK) == 0 || errno == ENOENT ? 0 : errno;
}

std::FILE* openFile(const std::filesystem::path& file, const char* mode) {
    return std::fopen(file.c_str(), mode);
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
