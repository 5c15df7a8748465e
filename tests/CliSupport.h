// Runs kestrove-cli as a user would, from the shell, and collects what it said.
#pragma once

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

#include "TestSupport.h"

namespace kestrove::testing {

// The program's exit status from what std::system returned: on Windows that is the status
// itself, elsewhere a wait status.
inline int exitStatus(int raw) {
#ifdef _WIN32
    return raw;
#else
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
}

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// The arguments go to the shell as they stand; both streams are caught in scratch. prefix
// runs the program another way (as another user, say). A hung run ends after a minute.
inline CliResult runCli(const std::string& arguments, const std::filesystem::path& scratch,
                        const std::filesystem::path& cli = KESTROVE_CLI,
                        const std::string& prefix = "") {
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    const std::string command = prefix + " timeout 60 '" + cli.string() + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    CliResult result{exitStatus(raw), readBytes(out), readBytes(err)};
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

}  // namespace kestrove::testing
