// The one error type of the core: which file, which line where there is one, and what the
// platform or the conversion said. Thrown where the fault is found, shown once at the edge.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrove {

// What a front end says when memory runs out, caught as std::bad_alloc at its edge. Unwound
// that far, every safe writer has removed its unfinished file.
inline constexpr std::string_view kOutOfMemoryMessage =
    "out of memory: the run was stopped, and no file was left half-written";

class KestroveError : public std::runtime_error {
  public:
    KestroveError(std::filesystem::path file, std::size_t line, std::string detail);
    KestroveError(std::filesystem::path file, std::string detail)
        : KestroveError(std::move(file), 0, std::move(detail)) {}

    const std::filesystem::path& file() const { return file_; }
    // Line number counted from 1; 0 when the fault belongs to the file as a whole.
    std::size_t line() const { return line_; }
    const std::string& detail() const { return detail_; }

  private:
    std::filesystem::path file_;
    std::size_t line_;
    std::string detail_;
};

}  // namespace kestrove
