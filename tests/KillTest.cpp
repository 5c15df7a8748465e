// A run killed at any moment of a long write: the output is the old one or the new one whole,
// and no temporary file outlives the next run (nor an interruption it could catch).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "CliSupport.h"
#include "TestSupport.h"
#include "base/TemporaryFiles.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

TEST(Kill, ARunKilledMidWriteLeavesTheOldOutputOrTheNewOneWhole) {
    ScratchFolder folder;
    // The bundled sample's body, repeated to some 200,000 lines: a write of several megabytes.
    const std::vector<std::string> sample =
        splitCrlf(readBytes(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua"));
    std::vector<std::string> master{sample.front()};
    while (master.size() < 200000)
        master.insert(master.end(), sample.begin() + 1, sample.end() - 1);
    master.push_back("END");
    writeBytes(folder / "KestroveDataSource.sua", crlf(master));
    const fs::path output = folder / "out.sua";
    const std::vector<std::string> run{"-C", folder.path().string(), "-f", "0",
                                       "-o", output.string()};

    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(waitFor(startCli(run)), 0);
    const auto whole = std::chrono::steady_clock::now() - started;
    const std::string fresh = readBytes(output);
    const std::string old = "the output of an earlier run\r\n";
    writeBytes(output, old);

    std::mt19937 random(20261220);
    std::uniform_int_distribution<long long> moment(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole).count());
    for (int kill = 0; kill < 30; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int signal = kill % 2 == 0 ? SIGKILL : SIGTERM;
        const std::set<fs::path> before = temporaryFilesIn(folder.path());
        const pid_t child = startCli(run);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, signal);
        const int status = waitFor(child);
        const std::string now = readBytes(output);
        EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
        // A run that caught its interruption takes its temporary file with it; a leftover of a
        // run killed before may still wait for the next writer.
        if (WIFSIGNALED(status) && signal == SIGTERM) {
            for (const fs::path& file : temporaryFilesIn(folder.path()))
                EXPECT_TRUE(before.contains(file)) << file;
        }
    }
    ASSERT_EQ(waitFor(startCli(run)), 0);
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
    EXPECT_EQ(readBytes(output), fresh);
}

}  // namespace
}  // namespace kestrove::testing
