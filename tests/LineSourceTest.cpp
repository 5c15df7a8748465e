// Lines from a file and from memory come out alike, whatever the line ends and wherever the
// reader's buffer happens to be refilled.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/LineSource.h"
#include "base/TextFile.h"

namespace kestrove::testing {
namespace {

using Lines = std::vector<std::string>;

Lines allLines(LineSource& source) {
    Lines lines;
    std::string_view line;
    while (source.next(line)) {
        lines.emplace_back(line);
        EXPECT_EQ(source.lineNumber(), lines.size());
    }
    return lines;
}

// The reader fills its buffer a quarter of a mebibyte at a time.
constexpr std::size_t kRead = 1 << 18;

TEST(LineSource, FileAndMemorySplitAlikeAcrossRefills) {
    const std::string a(kRead - 1, 'a'), b(3 * kRead, 'b');
    const struct {
        const char* name;
        std::string text;
        Lines lines;
    } cases[] = {
        {"every kind of line end", "one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"empty lines of each kind", "\r\n\n\r\r\nx\r\n", {"", "", "", "", "x"}},
        {"a last line end is no empty line", "x\r", {"x"}},
        {"nothing at all", "", {}},
        {"CR LF split by a refill", a + "\r\nnext\r\n", {a, "next"}},
        {"a lone CR at the end of a read", a + "\rnext", {a, "next"}},
        {"a line longer than the buffer", "x\r\n" + b + "\r\ny", {"x", b, "y"}},
        {"a NUL byte is a byte", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLineSource memory(c.text);
        EXPECT_EQ(allLines(memory), c.lines);
        ScratchFolder folder;
        writeBytes(folder / "lines", c.text);
        TextReader file(folder / "lines");
        EXPECT_EQ(allLines(file), c.lines);
    }
}

// Lines of every length up to a few times the bytes looked at together, each kind of line end
// after each, so that every line end falls at every place of a block, a CR LF split between
// two blocks among them.
TEST(LineSource, LinesOfEveryLengthSplitAlike) {
    const char* const ends[] = {"\r\n", "\n", "\r"};
    for (const char* end : ends) {
        SCOPED_TRACE(::testing::PrintToString(std::string(end)));
        std::string text;
        Lines lines;
        for (std::size_t length = 0; length < 200; ++length) {
            lines.push_back(std::string(length, static_cast<char>('a' + length % 26)));
            text += lines.back() + end;
        }
        MemoryLineSource memory(text);
        EXPECT_EQ(allLines(memory), lines);
        ScratchFolder folder;
        writeBytes(folder / "lines", text);
        TextReader file(folder / "lines");
        EXPECT_EQ(allLines(file), lines);
    }
}

TEST(LineSource, CrOnlyLinesAreFoundWithoutSearchingTheWholeBufferEachTime) {
    // Half a million CR-ended lines: searched for a LF line by line, this would take minutes.
    std::string text;
    for (int i = 0; i < 500000; ++i) text += "POINT=N513000 W0010000\r";
    MemoryLineSource memory(text);
    EXPECT_EQ(allLines(memory).size(), 500000u);
}

}  // namespace
}  // namespace kestrove::testing
