// What a check found: one finding per fault, with the file and the line that holds it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace kestrove {

enum class Severity {
    Error,    // the program or a glide computer would go wrong
    Warning,  // worth a look; the output is not wrong for it
};

struct Finding {
    std::filesystem::path file;
    std::size_t line = 0;  // counted from 1; 0 for the file as a whole
    Severity severity = Severity::Error;
    std::string text;
};

// Tells each finding the moment it is found, and counts them: a damaged file of a million
// faults costs no memory for them.
class Findings {
  public:
    using Teller = std::function<void(const Finding&)>;
    explicit Findings(Teller tell = {}) : tell_(std::move(tell)) {}

    void error(const std::filesystem::path& file, std::size_t line, std::string text);
    void warning(const std::filesystem::path& file, std::size_t line, std::string text);

    std::size_t errors() const { return errors_; }
    std::size_t warnings() const { return warnings_; }

  private:
    void add(Finding finding);

    Teller tell_;
    std::size_t errors_ = 0;
    std::size_t warnings_ = 0;
};

}  // namespace kestrove
