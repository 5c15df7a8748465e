// What a check found: one finding per fault, with the file and the line that holds it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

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

class Findings {
  public:
    void error(const std::filesystem::path& file, std::size_t line, std::string text);
    void warning(const std::filesystem::path& file, std::size_t line, std::string text);

    // In the order the files were checked, each file's findings by line.
    std::vector<Finding> inOrder() const;
    std::size_t errors() const { return errors_; }
    std::size_t warnings() const { return list_.size() - errors_; }

  private:
    void add(Finding finding);

    std::vector<Finding> list_;
    std::vector<std::filesystem::path> files_;
    std::size_t errors_ = 0;
};

}  // namespace kestrove
