// The window's command line: kestrove [FOLDER], or --help or --version, which are answered
// without a window (and so without a display).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrove {

struct CommandLine {
    enum class Action { Start, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Start;
    std::optional<std::string> folder;  // as given: bytes in the ANSI code page
    std::string problem;                // what is wrong, when refused
};

inline constexpr std::string_view kWindowUsage =
    "Usage: kestrove [FOLDER]\n"
    "Shows the options window over the master airspace file KestroveDataSource.sua and\n"
    "writes the filtered airspace file that OK asks for.\n"
    "\n"
    "The window works in FOLDER; without it, in the current folder when that holds\n"
    "KestroveDataSource.sua, else in the folder it worked in last time, else it says what\n"
    "the master file is and lets the user choose one, or open the sample, which is copied\n"
    "into a folder of the user's own. Its settings and OpenAir files are kept there and\n"
    "its output is proposed there.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style and the like) are taken as well.\n";

// The arguments after the program's name. --help or --version anywhere wins, so that both
// are found before Qt has taken its own options out.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

std::vector<std::string> argumentsAfterProgram(int argc, char** argv);

}  // namespace kestrove
