// Helpers the tests share: scratch folders, whole-file reads and writes, and a byte
// comparison that names the first line that differs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/TemporaryFiles.h"

// Set in a build with AddressSanitizer, whose memory use and speed are not the program's own.
#if defined(__SANITIZE_ADDRESS__)
#define KESTROVE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROVE_ASAN 1
#endif
#endif

namespace kestrove::testing {

inline std::filesystem::path fixturePath(const std::string& relative) {
    return std::filesystem::path(KESTROVE_FIXTURES) / relative;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("kestrove-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Lines joined with CR LF, each one ended.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline std::vector<std::string> splitCrlf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The names in a folder, sorted.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The safe writer's temporary files in a folder: what an interrupted or killed run leaves.
inline std::set<std::filesystem::path> temporaryFilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (isTemporaryName(entry.path())) found.insert(entry.path());
    return found;
}

// Lines of console output, ended by LF.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Equal bytes, or a failure naming the first line that differs.
inline ::testing::AssertionResult sameBytes(const std::string& expected,
                                            const std::string& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (int line = 1;; ++line) {
        bool moreE = static_cast<bool>(std::getline(e, el));
        bool moreA = static_cast<bool>(std::getline(a, al));
        if (!moreE && !moreA) break;
        if (el != al || moreE != moreA)
            return ::testing::AssertionFailure() << "first difference at line " << line
                                                 << ":\n  expected: " << (moreE ? el : "<end>")
                                                 << "\n  actual:   " << (moreA ? al : "<end>");
    }
    return ::testing::AssertionFailure() << "files differ in their line ends";
}

}  // namespace kestrove::testing
