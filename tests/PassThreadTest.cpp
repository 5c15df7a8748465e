// The filter pass on its own thread hands the record reader what the pass run in line does:
// the same lines with the same numbers, the same records with the same groups, however many
// blocks they fill; an error of the pass after the lines before it; and a reader that gives up
// ends the pass's thread rather than leaving it waiting.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PassSupport.h"
#include "TestSupport.h"
#include "base/KestroveError.h"
#include "run/PassThread.h"
#include "tnp/RecordReader.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Everything a reader hands on, one text each, in order.
class Transcript : public tnp::RecordSink {
  public:
    explicit Transcript(std::size_t giveUpAt = 0) : giveUpAt_(giveUpAt) {}

    void line(const tnp::NumberedLine& line) override {
        told.push_back("line " + std::to_string(line.number) + " " + std::string(line.line.text));
    }
    void record(const tnp::Record& record) override {
        std::string text = "record " + std::to_string(record.line) + " " +
                           std::string(record.name) + " group " +
                           std::to_string(static_cast<int>(record.group)) + " heading " +
                           std::string(record.heading) + " limit " + std::string(record.limit);
        for (const tnp::NumberedLine& line : record.lines)
            text += "\n  " + std::to_string(line.number) + " " + std::string(line.line.text);
        for (const tnp::RecordFault& fault : record.faults) text += "\n  fault " + fault.text;
        told.push_back(text);
        if (giveUpAt_ != 0 && ++records_ == giveUpAt_) throw std::runtime_error("given up");
    }

    Lines told;

  private:
    std::size_t giveUpAt_;
    std::size_t records_ = 0;
};

// The sample's body many times over, a line longer than a block among it, and its END.
Lines longMaster(std::size_t copies) {
    Lines sample = splitCrlf(readBytes(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua"));
    while (!sample.empty() && sample.back() != "END") sample.pop_back();
    sample.pop_back();
    Lines lines{sample.front()};
    for (std::size_t copy = 0; copy < copies; ++copy) {
        lines.insert(lines.end(), sample.begin() + 1, sample.end());
        if (copy == copies / 2) lines.push_back("# " + std::string(100000, 'x'));
    }
    lines.push_back("END");
    return lines;
}

enum class Way { InLine, Beside };

// The transcript of a run of the pass, and the message of what it threw, if anything.
struct PassRun {
    Lines told;
    std::string error;
};

PassRun runWay(Way way, const SelectionModel& model, const Lines& lines, std::size_t giveUpAt = 0) {
    MemoryLineSource master(crlf(lines), "master.sua");
    std::string header;
    master.readLine(header);
    Transcript transcript(giveUpAt);
    tnp::RecordReader reader(transcript, {.origin = &master});
    PassRun run;
    try {
        if (way == Way::InLine)
            RunFilterPass(model, master, reader, &reader);
        else
            runPassBeside(model, master, reader);
        reader.finish();
    } catch (const std::exception& error) {
        run.error = error.what();
    }
    run.told = std::move(transcript.told);
    return run;
}

TEST(PassThread, HandsOnWhatThePassInLineDoes) {
    const Lines master = longMaster(40);
    const struct {
        const char* name;
        SelectionModel model;
    } cases[] = {
        {"format 0", modelWith(0)},
        {"format 1, gliding sites left out",
         modelWith(1, [](SelectionModel& m) { m.options.ExcludeGC = true; })},
        {"format 2 with a home club",
         modelWith(2, [](SelectionModel& m) { m.options.HomeClub = "Harrow Fen Soaring Club"; })},
        {"OpenAir", modelWith(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PassRun inLine = runWay(Way::InLine, c.model, master);
        const PassRun beside = runWay(Way::Beside, c.model, master);
        EXPECT_EQ(beside.error, "");
        EXPECT_GT(beside.told.size(), 2000u);
        EXPECT_EQ(beside.told, inLine.told);
    }
}

// A format that drops what is switched off passes over a long stretch of the master: the next
// line's number lies far beyond the last one handed on.
TEST(PassThread, NumbersLinesFarBeyondTheLastOneHandedOn) {
    Lines master{"*TEST_0125.sua", "INCLUDE=NO", "TITLE=Hidden", "CLASS=D"};
    master.insert(master.end(), 70000, "POINT=N510000 W0010000");
    for (const char* line :
         {"INCLUDE=YES", "TITLE=Shown", "CLASS=D", "BASE=SFC", "TOPS=FL65",
          "POINT=N510000 W0010000", "POINT=N511000 W0010000", "POINT=N511000 W0011000", "END"})
        master.push_back(line);
    const PassRun inLine = runWay(Way::InLine, modelWith(1), master);
    const PassRun beside = runWay(Way::Beside, modelWith(1), master);
    ASSERT_GE(inLine.told.size(), 2u);
    const std::string& shown = inLine.told[inLine.told.size() - 2];
    EXPECT_EQ(shown.rfind("record 70006 Shown", 0), 0u) << shown;
    EXPECT_EQ(beside.told, inLine.told);
}

TEST(PassThread, AnErrorOfThePassComesAfterTheLinesBeforeIt) {
    Lines master = longMaster(20);
    std::size_t limit = master.size();
    while (master[--limit].rfind("#FILTERTAG LIMIT ", 0) != 0) {
    }
    master[limit] = "#FILTERTAG LIMIT 0x500 N540000 N513000";
    const PassRun inLine = runWay(Way::InLine, modelWith(0), master);
    const PassRun beside = runWay(Way::Beside, modelWith(0), master);
    EXPECT_NE(inLine.error.find("master.sua, line " + std::to_string(limit + 1) + ":"),
              std::string::npos)
        << inLine.error;
    EXPECT_EQ(beside.error, inLine.error);
    EXPECT_EQ(beside.told, inLine.told);
}

TEST(PassThread, AReaderThatGivesUpEndsThePass) {
    // Given up early, while the pass is far ahead and waits for room to hand on more.
    const PassRun beside = runWay(Way::Beside, modelWith(0), longMaster(40), 50);
    EXPECT_EQ(beside.error, "given up");
    const PassRun inLine = runWay(Way::InLine, modelWith(0), longMaster(40), 50);
    EXPECT_EQ(beside.told, inLine.told);
}

}  // namespace
}  // namespace kestrove::testing
