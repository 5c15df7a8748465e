// Peak memory and time of kestrove-cli on a master file and on one ten times longer: the
// master file is streamed, so only the entry lists may grow with it, and time grows in step.
// scripts/measure runs the same comparison on far larger files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "TestSupport.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

struct Usage {
    long peakKiB;
    double cpuSeconds;
};

constexpr const char* kGnuTime = "/usr/bin/time";

// Runs kestrove-cli under GNU time with its output thrown away. A child forked from this
// test process would start its peak at the test's own size; one forked from time does not.
Usage measure(const std::vector<std::string>& arguments, const fs::path& scratch) {
    const fs::path report = scratch / "usage";
    std::string command = std::string(kGnuTime) + " -f '%M %U %S' -o '" + report.string() + "' '" +
                          KESTROVE_CLI + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    EXPECT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
    Usage usage{0, 0};
    double user = 0, system = 0;
    EXPECT_EQ(std::sscanf(readBytes(report).c_str(), "%ld %lf %lf", &usage.peakKiB, &user, &system),
              3);
    usage.cpuSeconds = user + system;
    return usage;
}

// The least of three runs: the program's own cost, with little of the machine's noise.
Usage leastOf3(const std::vector<std::string>& arguments, const fs::path& scratch) {
    Usage least = measure(arguments, scratch);
    for (int run = 0; run < 2; ++run) {
        Usage next = measure(arguments, scratch);
        least.peakKiB = std::min(least.peakKiB, next.peakKiB);
        least.cpuSeconds = std::min(least.cpuSeconds, next.cpuSeconds);
    }
    return least;
}

// The bundled sample's body repeated until the file has at least that many lines.
void writeBigMaster(const fs::path& file, std::size_t lines) {
    const std::vector<std::string> sample =
        splitCrlf(readBytes(fs::path(KESTROVE_DATA) / "KestroveDataSource.sua"));
    std::string body;
    for (std::size_t i = 1; i + 1 < sample.size(); ++i) body += sample[i] + "\r\n";
    const std::size_t bodyLines = sample.size() - 2;
    std::string text = sample.front() + "\r\n";
    text.reserve(body.size() * (lines / bodyLines + 1) + 16);
    for (std::size_t written = 1; written < lines; written += bodyLines) text += body;
    text += "END\r\n";
    writeBytes(file, text);
}

// Entries the scan keeps: one record of the listing each.
std::size_t entryCount(const fs::path& folder, const fs::path& scratch) {
    const fs::path listing = scratch / "listing";
    const std::string command = std::string("'") + KESTROVE_CLI + "' -C '" + folder.string() +
                                "' --list >'" + listing.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::size_t entries = 0;
    const std::string text = readBytes(listing);
    for (const char* kind : {"\nwavebox\t", "\nloa\t", "\nraa\t", "\nclub\t"}) {
        for (std::size_t at = text.find(kind); at != std::string::npos;
             at = text.find(kind, at + 1))
            ++entries;
    }
    return entries;
}

// The arguments of a run in a working folder.
using RunArguments = std::vector<std::string> (*)(const fs::path& folder);

std::vector<std::string> colourOpenAir(const fs::path& folder) {
    return {"-C", folder.string(), "-f", "4", "-o", (folder / "out.txt").string()};
}

std::vector<std::string> svgMap(const fs::path& folder) {
    return {"-C", folder.string(), "-f", "4", "--map", (folder / "map.svg").string()};
}

// The same master file, 100k lines and ten times as many, run once each, in colour OpenAir
// unless told otherwise.
struct TwoSizes {
    ScratchFolder scratch;
    fs::path small = scratch / "small", big = scratch / "big";
    Usage smallRun{}, bigRun{};

    explicit TwoSizes(RunArguments arguments = colourOpenAir) {
        fs::create_directories(small);
        fs::create_directories(big);
        writeBigMaster(small / "KestroveDataSource.sua", 100000);
        writeBigMaster(big / "KestroveDataSource.sua", 1000000);
        smallRun = leastOf3(arguments(small), scratch.path());
        bigRun = leastOf3(arguments(big), scratch.path());
        std::printf("100k lines: %ld KiB, %.3f s; 1M lines: %ld KiB, %.3f s\n", smallRun.peakKiB,
                    smallRun.cpuSeconds, bigRun.peakKiB, bigRun.cpuSeconds);
    }

    // An entry with its window items and names costs well under 256 bytes; the 20 MB more
    // of file must not show.
    long allowanceKiB() const {
        const std::size_t extraEntries =
            entryCount(big, scratch.path()) - entryCount(small, scratch.path());
        return 2048 + static_cast<long>(extraEntries * 256 / 1024);
    }
};

bool haveGnuTime() {
    return ::access(kGnuTime, X_OK) == 0;
}

// Macros: a skip has to return from the test itself.
#define SKIP_UNLESS_GNU_TIME() \
    if (!haveGnuTime()) GTEST_SKIP() << kGnuTime << " (Debian package time) is not installed"
#ifdef KESTROVE_ASAN
#define SKIP_UNLESS_PEAK_MEASURED()                                                            \
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so its peak does not " \
                    "measure the program"
#else
#define SKIP_UNLESS_PEAK_MEASURED() SKIP_UNLESS_GNU_TIME()
#endif

TEST(Scaling, TimeGrowsInStepWithTheLines) {
    SKIP_UNLESS_GNU_TIME();
    TwoSizes sizes;
    // Ten times the lines may cost ten times the time, with room for the machine's noise
    // and for the start-up that the small run cannot spread.
    EXPECT_LE(sizes.bigRun.cpuSeconds, 25 * sizes.smallRun.cpuSeconds + 0.3);
}

TEST(Scaling, PeakMemoryGrowsOnlyWithTheEntryLists) {
    SKIP_UNLESS_PEAK_MEASURED();
    TwoSizes sizes;
    EXPECT_LE(sizes.bigRun.peakKiB - sizes.smallRun.peakKiB, sizes.allowanceKiB());
}

// The map's SVG is painted as the airspaces come, in passes over the master file: it holds no
// airspace, and each pass takes time in step with the lines.
TEST(Scaling, TheMapOfALongMasterFileGrowsOnlyWithTheEntryListsAndInStepWithTheLines) {
    SKIP_UNLESS_GNU_TIME();
    TwoSizes sizes(svgMap);
    EXPECT_LE(sizes.bigRun.cpuSeconds, 25 * sizes.smallRun.cpuSeconds + 0.3);
#ifndef KESTROVE_ASAN
    EXPECT_LE(sizes.bigRun.peakKiB - sizes.smallRun.peakKiB, sizes.allowanceKiB());
#endif
}

// Saved names are found by a search, not by a walk over all of them for each entry.
TEST(Scaling, ManySavedNamesOnALongMasterFileStartInUnderASecond) {
#ifdef KESTROVE_ASAN
    GTEST_SKIP() << "AddressSanitizer slows the program many times over";
#endif
    SKIP_UNLESS_GNU_TIME();
    ScratchFolder scratch;
    writeBigMaster(scratch / "KestroveDataSource.sua", 1000000);
    std::vector<std::string> settings{"[WAVEBOXSection]"};
    for (int name = 0; name < 100000; ++name)
        settings.push_back("Saved wave box " + std::to_string(name) + "M");
    writeBytes(scratch / "Kestrove.ini", crlf(settings));
    const Usage usage = measure({"-C", scratch.path().string(), "--list"}, scratch.path());
    EXPECT_LT(usage.cpuSeconds, 1.0);
}

// A damaged master file of zero bytes ends at its first line over 1 MiB, not when memory does.
TEST(Scaling, AMasterFileOfZeroBytesCostsNoMoreMemoryThanAGoodOne) {
    SKIP_UNLESS_PEAK_MEASURED();
    ScratchFolder scratch;
    const fs::path master = scratch / "KestroveDataSource.sua";
    writeBytes(master, "*UK_1226.sua\r\n");
    // Sparse: 256 MB of zero bytes that take no room on the disk.
    fs::resize_file(master, 256u << 20);
    const std::string command = std::string(kGnuTime) + " -f '%M' -o '" +
                                (scratch / "usage").string() + "' '" + KESTROVE_CLI + "' -C '" +
                                scratch.path().string() + "' -f 0 >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    // GNU time tells of the failing status first, then the peak.
    const std::vector<std::string> report = splitLines(readBytes(scratch / "usage"));
    ASSERT_FALSE(report.empty());
    EXPECT_LT(std::stol(report.back()), 64L << 10) << "KiB at the peak";
    EXPECT_FALSE(fs::exists(scratch / "UK_1226.sua"));
}

// The check tells each finding as it finds it and each repeated name once: a master of a
// million faults, and one that repeats its names a thousand times over, cost no memory for
// their findings, and the second no time for every pair of its names.
TEST(Scaling, TheCheckOfAMillionFaultsKeepsNoneOfThem) {
    SKIP_UNLESS_PEAK_MEASURED();
    ScratchFolder scratch;
    const fs::path faulty = scratch / "faulty", repeated = scratch / "repeated";
    fs::create_directories(faulty);
    fs::create_directories(repeated);
    // Each wave box tag takes the TITLE line for its INCLUDE line, breaks the pairing, and
    // leaves a record with a position that does not read.
    std::string text = "*BAD_0101.sua\r\n";
    for (int i = 0; i < 350000; ++i)
        text +=
            "#FILTERTAG WAVE W" + std::to_string(i) + "\r\nTITLE=X\r\nPOINT=N5X0000 W0010000\r\n";
    writeBytes(faulty / "KestroveDataSource.sua", text + "END\r\n");
    writeBigMaster(repeated / "KestroveDataSource.sua", 1000000);
    for (const fs::path& folder : {faulty, repeated}) {
        SCOPED_TRACE(folder.filename().string());
        const fs::path findings = scratch / "findings", usage = scratch / "usage";
        const std::string command = std::string(kGnuTime) + " -f '%M %U %S' -o '" + usage.string() +
                                    "' '" + KESTROVE_CLI + "' -C '" + folder.string() +
                                    "' --check >'" + findings.string() + "'";
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::vector<std::string> report = splitLines(readBytes(usage));
        ASSERT_FALSE(report.empty());
        long peakKiB = 0;
        double user = 0, system = 0;
        ASSERT_EQ(std::sscanf(report.back().c_str(), "%ld %lf %lf", &peakKiB, &user, &system), 3);
        EXPECT_LT(peakKiB, 64L << 10) << "KiB at the peak";
        EXPECT_LT(user + system, 10.0);
        const std::vector<std::string> lines = splitLines(readBytes(findings));
        ASSERT_FALSE(lines.empty());
        if (folder == faulty) {
            EXPECT_GE(lines.size(), 1000000u) << lines.back();
        }
    }
}

}  // namespace
}  // namespace kestrove::testing
