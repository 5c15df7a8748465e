// kestrove-cli --changes: the report of a dozen edits to the byte, the picture of them, the
// usage it refuses, and bad input told as a run tells it, naming the master at fault.
#include <gtest/gtest.h>

#include <regex>

#include "CliSupport.h"

namespace kestrove::testing {
namespace {

// The dozen edits of a cycle, the saved choices they undo, and the report they make.
struct ChangesFolder {
    ScratchFolder folder;
    ChangesFolder() {
        for (const char* name : {"old.sua", "KestroveDataSource.sua", "Kestrove.ini"})
            std::filesystem::copy_file(fixturePath("changes-dozen") / name, folder / name);
    }
    // Run in the folder, so that the report names the masters as given.
    CliResult run(const std::string& arguments) {
        return runCli(arguments, folder.path(), KESTROVE_CLI,
                      "cd '" + folder.path().string() + "' &&");
    }
    std::set<std::filesystem::path> files() const {
        std::set<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found.insert(entry.path());
        return found;
    }
};

std::size_t count(const std::string& text, const std::string& pattern) {
    const std::regex wanted(pattern);
    return static_cast<std::size_t>(std::distance(
        std::sregex_iterator(text.begin(), text.end(), wanted), std::sregex_iterator()));
}

TEST(ChangesCli, ReportsADozenEditsToTheByteAndWritesNothing) {
    ChangesFolder work;
    const auto before = work.files();
    const CliResult result = work.run("--changes old.sua");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(sameBytes(readBytes(fixturePath("changes-dozen/expected-report.txt")), result.out));
    EXPECT_EQ(work.files(), before);
}

TEST(ChangesCli, DrawsTheChangesWithTheReportUnchanged) {
    ChangesFolder work;
    const CliResult result = work.run("--changes old.sua --changes-map changes.svg");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, readBytes(fixturePath("changes-dozen/expected-report.txt")));
    const std::string svg = readBytes(work.folder / "changes.svg");
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
    EXPECT_TRUE(svg.ends_with("</svg>\r\n"));
    // What changed over the airspaces that did not, each old outline under its new one.
    EXPECT_EQ(count(svg, "data-change=\"unchanged\""), 74u);
    EXPECT_EQ(count(svg, "data-change=\"added\""), 2u);
    EXPECT_EQ(count(svg, "data-change=\"removed\" [^>]*stroke-dasharray"), 1u);
    EXPECT_EQ(count(svg, "data-change=\"before\" [^>]*stroke-dasharray"), 7u);
    const std::size_t whole = svg.find("data-name=\"GLENVAIR CTA 2\" data-change=\"before\"");
    const std::size_t part = svg.find("data-name=\"GLENVAIR CTA 2 WEST\" data-change=\"split\"");
    ASSERT_NE(part, std::string::npos);
    EXPECT_LT(whole, part) << "the whole is drawn under its parts";
    EXPECT_EQ(count(svg, "<text [^>]*>Added \\(2\\)</text>"), 1u);
    EXPECT_EQ(count(svg, "class=\"band\""), 0u) << "no latitude band";
}

TEST(ChangesCli, RefusesOtherActionsAndAPictureWithoutAReport) {
    ChangesFolder work;
    for (const char* arguments :
         {"--changes old.sua --list", "--changes old.sua --check", "--changes old.sua -f 3",
          "--changes old.sua --map x.svg", "--changes-map x.svg", "--changes"}) {
        SCOPED_TRACE(arguments);
        const CliResult result = work.run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out.find("Changes from"), std::string::npos);
    }
}

TEST(ChangesCli, BadInputIsToldNamingTheMasterAtFault) {
    ChangesFolder work;
    CliResult result = work.run("--changes missing.sua");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("missing.sua: ")) << result.err;

    std::string damaged = readBytes(work.folder / "old.sua");
    damaged.replace(damaged.find("CIRCLE RADIUS=2.500 CENTRE=N513430 W0014100"), 43,
                    "CIRCLE RADIUS=2.500 CENTRE=N513430");
    writeBytes(work.folder / "damaged.sua", damaged);
    result = work.run("--changes damaged.sua");
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(splitLines(result.err),
              (std::vector<std::string>{
                  "The change report leaves out 1 record of damaged.sua that could not be read:",
                  "damaged.sua:38: error: CIRCLE centre \"N513430\" not well formed in the record "
                  "\"KINGSMERE CTR\""}));
    EXPECT_NE(
        result.out.find("\n  unreadable \"KINGSMERE CTR\": not compared, as its record cannot "
                        "be read in the old master (line 38)\n"),
        std::string::npos)
        << result.out;

    // The picture replaces neither the master it is made from nor a file of the program's.
    const std::string old = readBytes(work.folder / "old.sua");
    for (const char* target : {"old.sua", "Kestrove.ini"}) {
        result = work.run(std::string("--changes old.sua --changes-map ") + target);
        EXPECT_EQ(result.status, 1) << target;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(readBytes(work.folder / "old.sua"), old);
}

}  // namespace
}  // namespace kestrove::testing
