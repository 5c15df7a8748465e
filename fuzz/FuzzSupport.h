// What the fuzz harnesses share: a scratch folder of the process's own, outside the
// repository, a folder for each input in it, dialogs that answer without anyone there, and a
// stop for a broken promise.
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

// A promise of the code that the input broke: reported like a crash, with the input kept.
[[noreturn]] inline void broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// A folder of its own for one input, inside the process's folder, removed when the input is
// done. By then only the files allowed may stand in it: a temporary file of the safe writer
// must never outlive its writer, whatever happened. Removing the folder tells whether anything
// else is left without listing it, which costs more than many a run.
class RunFolder {
  public:
    explicit RunFolder(std::set<std::string> allowed) : allowed_(std::move(allowed)) {
        std::filesystem::create_directory(path_);
    }
    ~RunFolder() {
        std::error_code ignored;
        for (const std::string& name : allowed_) std::filesystem::remove(path_ / name, ignored);
        std::error_code left;
        std::filesystem::remove(path_, left);
        if (left) broken("a stray file was left");
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // A file the run may leave, such as an output under a name chosen on the way.
    void allow(std::string name) { allowed_.insert(std::move(name)); }

  private:
    std::filesystem::path path_ = ownFolder() / "run";
    std::set<std::string> allowed_;
};

inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
