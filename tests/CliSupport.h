// Runs kestrove-cli as a user would, from the shell, and collects what it said.
#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"

#ifndef _WIN32
extern char** environ;
#endif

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

#ifndef _WIN32
// Starts kestrove-cli with the arguments, without a shell and without waiting, its output
// thrown away: for runs killed midway or run side by side.
inline pid_t startCli(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(KESTROVE_CLI)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    EXPECT_EQ(posix_spawn(&child, KESTROVE_CLI, &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    return child;
}

// The raw status of a started run, once it has ended.
inline int waitFor(pid_t child) {
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return status;
}
#endif

}  // namespace kestrove::testing
