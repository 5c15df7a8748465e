/*
 * Reads the program's arguments in two steps: argumentsAfterProgram cuts off the program's name,
 * and readCommandLine turns the rest into one CommandLine, either a start with an optional folder
 * or an early answer with its action.
 */
#include "ui/CommandLine.h"

#include <algorithm>

namespace kestrove {
namespace {

CommandLine only(CommandLine::Action action, std::string problem = {}) {
    CommandLine commandLine;
    commandLine.action = action;
    commandLine.problem = std::move(problem);
    return commandLine;
}

}  // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    auto given = [&](std::initializer_list<std::string_view> names) {
        return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
            return std::find(names.begin(), names.end(), argument) != names.end();
        });
    };
    // This search does not stop at "--", so "-- --help" still shows the help. Help is tested first
    // and wins over the version.
    if (given({"-h", "--help"})) return only(CommandLine::Action::ShowHelp);
    if (given({"--version"})) return only(CommandLine::Action::ShowVersion);
    CommandLine commandLine;
    // "--" ends the options, so that a folder whose name starts with "-" can be named.
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            // Later arguments count as folders, so "-- --" names a folder called "--".
            options = false;
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            return only(CommandLine::Action::Refuse, "unknown option " + argument);
        } else if (commandLine.folder) {
            return only(CommandLine::Action::Refuse, "more than one folder named");
        } else {
            commandLine.folder = argument;
        }
    }
    return commandLine;
}

// With argc 0 the range is empty; a plain argv + 1 would start past its end.
std::vector<std::string> argumentsAfterProgram(int argc, char** argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace kestrove
