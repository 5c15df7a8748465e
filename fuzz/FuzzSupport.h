// What the fuzz harnesses share: a scratch folder of the process's own, outside the
// repository, dialogs that answer without anyone there, and a stop for a broken promise.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Dialogs.h"

namespace kestrove::fuzz {

// Made once per process, under a memory-backed folder where there is one, so that the
// thousands of small writes stay off the disk; never destroyed, so the exit handler that
// removes it still finds its name.
inline const std::filesystem::path& ownFolder() {
    static const std::filesystem::path* folder = [] {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error))
            base = std::filesystem::temp_directory_path();
        auto* made =
            new std::filesystem::path(base / ("kestrove-fuzz-" + std::to_string(::getpid())));
        std::filesystem::remove_all(*made, error);
        std::filesystem::create_directories(*made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ownFolder(), ignored);
        });
        return made;
    }();
    return *folder;
}

// The process's folder, emptied of what the last input left there.
inline const std::filesystem::path& freshFolder() {
    const std::filesystem::path& folder = ownFolder();
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    return folder;
}

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A promise of the code that the input broke: reported like a crash, with the input kept.
[[noreturn]] inline void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Nothing but the files named may stand in the folder after a run: a temporary file of
// the safe writer must never outlive its writer, whatever happened.
inline void expectOnlyFiles(const std::filesystem::path& folder,
                            const std::set<std::string>& names) {
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder))
        if (!names.contains(entry.path().filename().string())) broken("a stray file was left");
}

class QuietDialogs : public Dialogs {
  public:
    bool answer = false;
    std::optional<std::filesystem::path> output;

    void showMessage(const std::string&) override {}
    bool askYesNo(const std::string&) override { return answer; }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string&) override {
        return output;
    }
    void showError(const KestroveError& error) override { (void)error.what(); }
};

}  // namespace kestrove::fuzz
