// A power cut at any moment of a write: on the next start each file is the old one or the new
// one whole, and once the writer has said it is done, the new one.
#include <gtest/gtest.h>

#include "FailingDisk.h"
#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

// Some 300 KB, so that the file reaches the disk in several writes.
const std::vector<std::string> kNewLines(30000, "POINT=N524500 W0010000");

TEST(PowerCut, LeavesTheOldFileOrTheNewOneWholeAndTheNewOneOnceCommitted) {
    const std::string old = "the old output\r\n", fresh = crlf(kNewLines);
    for (int calls = 0;; ++calls) {
        SCOPED_TRACE("power cut after " + std::to_string(calls) + " calls");
        ScratchFolder folder;
        writeBytes(folder / "out.sua", old);
        PowerCutDisk disk(folder.path(), calls);
        bool committed = false;
        try {
            TextWriter writer(folder / "out.sua", disk);
            for (const std::string& line : kNewLines) writer.writeLine(line);
            writer.commit();
            committed = true;
        } catch (const KestroveError&) {
        }
        disk.powerCut();
        const std::string now = readBytes(folder / "out.sua");
        EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
        EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
        if (committed) {
            EXPECT_EQ(now, fresh) << "the run said it was done";
            break;
        }
    }
}

// Every file a run writes goes through the layer: the settings, the OpenAir files and the
// output, each the old one (or none) or the new one whole, and all new once the run is done.
TEST(PowerCut, EveryFileOfARunOutlastsACutOnceTheRunIsDone) {
    const std::vector<std::string> names{"Kestrove.ini", "OAMapping.ini", "OAColours.ini", "out"};
    struct Run {
        ScratchFolder folder;
        SelectionModel model;
        RecordingDialogs dialogs;
        Run() {
            for (const char* name : {"KestroveDataSource.sua", "Kestrove.ini"})
                fs::copy_file(fixturePath("worked-example") / name, folder / name);
            writeBytes(folder / "out", "the old output\r\n");
            EXPECT_TRUE(LoadChoices(model, folder.path(), dialogs));
            model.options.OutputFormat = 4;
            dialogs.saveAnswers.push_back(folder / "out");
        }
        std::vector<std::string> files(const std::vector<std::string>& names) const {
            std::vector<std::string> bytes;
            for (const std::string& name : names)
                bytes.push_back(fs::exists(folder / name) ? readBytes(folder / name) : "none");
            return bytes;
        }
    };
    Run unbroken;
    const std::vector<std::string> before = unbroken.files(names);
    ASSERT_EQ(DoIt(unbroken.model, unbroken.folder.path(), unbroken.dialogs), RunResult::Written);
    const std::vector<std::string> after = unbroken.files(names);
    for (int calls = 0;; ++calls) {
        SCOPED_TRACE("power cut after " + std::to_string(calls) + " calls");
        Run run;
        PowerCutDisk disk(run.folder.path(), calls);
        const RunResult result = DoIt(run.model, run.folder.path(), run.dialogs, {.disk = &disk});
        disk.powerCut();
        const std::vector<std::string> now = run.files(names);
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_TRUE(now[i] == before[i] || now[i] == after[i]) << names[i];
            if (result == RunResult::Written) {
                EXPECT_EQ(now[i], after[i]) << names[i];
            }
        }
        if (result == RunResult::Written) break;
    }
}

}  // namespace
}  // namespace kestrove::testing
