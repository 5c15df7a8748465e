#include "base/KestroveError.h"

#include "base/PlatformFile.h"

namespace kestrove {
namespace {

std::string describe(const std::filesystem::path& file, std::size_t line,
                     const std::string& detail) {
    std::string text = ansiName(file);
    if (line > 0) text += ", line " + std::to_string(line);
    return text + ": " + detail;
}

}  // namespace

// The base is initialised first, so describe reads file and detail before they are moved into the
// members.
KestroveError::KestroveError(std::filesystem::path file, std::size_t line, std::string detail)
    : std::runtime_error(describe(file, line, detail)),
      file_(std::move(file)),
      line_(line),
      detail_(std::move(detail)) {}

}  // namespace kestrove
