// Runs side by side in one folder, as a pilot's script starts all five formats at once: each
// must succeed and write what it writes alone, whatever the others are doing there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliSupport.h"
#include "TestSupport.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 50;

// Every run started before any is waited for; the statuses in the order of the runs.
std::vector<int> runSideBySide(const std::vector<std::vector<std::string>>& runs) {
    std::vector<pid_t> children;
    for (const std::vector<std::string>& arguments : runs) children.push_back(startCli(arguments));
    std::vector<int> statuses;
    for (pid_t child : children) statuses.push_back(waitFor(child));
    return statuses;
}

struct SampleFolder {
    ScratchFolder folder;
    SampleFolder() {
        fs::copy_file(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua",
                      folder / "KestroveDataSource.sua");
    }
};

// What one run alone writes into a folder of its own: the output, then the other files named.
std::vector<std::string> writtenAlone(const std::vector<std::string>& arguments,
                                      const std::vector<std::string>& others = {}) {
    SampleFolder alone;
    std::vector<std::string> run{"-C", alone.folder.path().string()};
    run.insert(run.end(), arguments.begin(), arguments.end());
    run.insert(run.end(), {"-o", (alone.folder / "out").string()});
    EXPECT_EQ(waitFor(startCli(run)), 0);
    std::vector<std::string> bytes{readBytes(alone.folder / "out")};
    for (const std::string& name : others) bytes.push_back(readBytes(alone.folder / name));
    return bytes;
}

// Fifty runs with the arguments in one folder, each to an output of its own: every run
// succeeds, writes what a run alone writes, and leaves the shared files whole.
void expectFiftyRunsSucceed(const std::vector<std::string>& arguments,
                            const std::vector<std::string>& shared) {
    const std::vector<std::string> expected = writtenAlone(arguments, shared);
    SampleFolder work;
    std::vector<std::vector<std::string>> runs;
    for (int i = 0; i < kRuns; ++i) {
        runs.push_back({"-C", work.folder.path().string()});
        runs.back().insert(runs.back().end(), arguments.begin(), arguments.end());
        runs.back().insert(runs.back().end(),
                           {"-o", (work.folder / ("o_" + std::to_string(i))).string()});
    }
    const std::vector<int> statuses = runSideBySide(runs);
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(statuses[i], 0) << "run " << i;
        EXPECT_EQ(readBytes(work.folder / ("o_" + std::to_string(i))), expected[0]) << "run " << i;
    }
    for (std::size_t i = 0; i < shared.size(); ++i)
        EXPECT_EQ(readBytes(work.folder / shared[i]), expected[i + 1]) << shared[i];
    EXPECT_TRUE(temporaryFilesIn(work.folder.path()).empty());
}

TEST(ParallelRuns, FiftyOutputsInOneFolderAllSucceedWhole) {
    expectFiftyRunsSucceed({"-f", "0"}, {});
}

// Every run rewrites the settings file and makes the OpenAir files, all under the same names.
TEST(ParallelRuns, FiftyRunsRewritingTheSameSettingsAndMappingFilesAllSucceed) {
    expectFiftyRunsSucceed({"-f", "4", "--save-settings"},
                           {"Kestrove.ini", "OAMapping.ini", "OAColours.ini"});
}

}  // namespace
}  // namespace kestrove::testing
