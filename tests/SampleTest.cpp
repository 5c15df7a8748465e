// The bundled sample through every format, with the defaults and with a set of choices
// that touches every group, against reviewed expected files. The writer's version in OpenAir
// with class and type stands in them as VERSION.
#include <gtest/gtest.h>

#include "RecordingDialogs.h"
#include "TestSupport.h"
#include "model/OutputFormats.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace kestrove::testing {
namespace {

constexpr std::string_view kVersionMark = "Kestrove VERSION";

TEST(Sample, EveryFormatMatchesItsReviewedOutput) {
    for (const char* set : {"sample-defaults", "sample-chosen"}) {
        for (const OutputFormatEntry& row : kOutputFormats) {
            const int format = row.Id;
            SCOPED_TRACE(std::string(set) + ", format " + std::to_string(format));
            ScratchFolder work;
            std::filesystem::copy_file(
                std::filesystem::path(KESTROVE_DATA) / "KestroveDataSource.sua",
                work / "KestroveDataSource.sua");
            if (std::filesystem::exists(fixturePath(set) / "Kestrove.ini"))
                std::filesystem::copy_file(fixturePath(set) / "Kestrove.ini",
                                           work / "Kestrove.ini");
            SelectionModel model;
            RecordingDialogs dialogs;
            ASSERT_TRUE(LoadChoices(model, work.path(), dialogs));
            model.options.OutputFormat = format;
            dialogs.saveAnswers.push_back(work / "out");
            ASSERT_EQ(DoIt(model, work.path(), dialogs, {.saveSettings = false}),
                      RunResult::Written);
            std::string expected =
                readBytes(fixturePath(set) / ("expected-format" + std::to_string(format) + ".txt"));
            if (const std::size_t version = expected.find(kVersionMark);
                version != std::string::npos)
                expected.replace(version, kVersionMark.size(), "Kestrove " KESTROVE_VERSION);
            EXPECT_TRUE(sameBytes(expected, readBytes(work / "out")));
        }
    }
}

}  // namespace
}  // namespace kestrove::testing
