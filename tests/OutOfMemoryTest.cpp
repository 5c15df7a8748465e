// A run whose entry lists outgrow the memory it may have says so and ends with status 1,
// never an abort, and leaves every file as it was.
#include <gtest/gtest.h>

#include "CliSupport.h"
#include "TestSupport.h"
#include "base/KestroveError.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

// Address space for the whole process, in KiB: room for a run on the bundled sample.
constexpr const char* kLimit = "ulimit -v 32768;";

TEST(OutOfMemory, ARunThatRunsOutSaysSoAndEndsWithStatusOne) {
#ifdef KESTROVE_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit";
#endif
    ScratchFolder scratch;
    const CliResult sample =
        runCli("-C '" KESTROVE_DATA "' --list", scratch.path(), KESTROVE_CLI, kLimit);
    ASSERT_EQ(sample.status, 0) << "the limit leaves no room for a run at all: " << sample.err;
    // Some 16 MB of wave boxes, whose lists take several times that.
    std::string master = "*UK_1226.sua\r\n";
    for (int box = 0; box < 250000; ++box)
        master += "#FILTERTAG WAVE W" + std::to_string(box) + "\r\nINCLUDE=NO\r\n";
    master += "END\r\n";
    writeBytes(scratch / "KestroveDataSource.sua", master);
    writeBytes(scratch / "out.txt", "the old output\r\n");
    for (const char* arguments : {"--list", "-f 3 --save-settings -o out.txt"}) {
        SCOPED_TRACE(arguments);
        const CliResult run =
            runCli(arguments, scratch.path(), KESTROVE_CLI,
                   std::string(kLimit) + "cd '" + scratch.path().string() + "' &&");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "kestrove-cli: " + std::string(kOutOfMemoryMessage) + "\n");
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(readBytes(scratch / "out.txt"), "the old output\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()),
                  2)
            << "nothing written beside the master file and the old output";
    }
}

}  // namespace
}  // namespace kestrove::testing
