// The safe writer: what it leaves on the disk, whatever the target is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>

#include "FailingDisk.h"
#include "TestSupport.h"
#include "base/KestroveError.h"
#include "base/TemporaryFiles.h"
#include "base/TextFile.h"

namespace kestrove::testing {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& target, std::string_view line) {
    TextWriter writer(target);
    writer.writeLine(line);
    writer.commit();
}

TEST(TextWriter, AReplacedFileKeepsItsPermissions) {
    ScratchFolder folder;
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                           fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read}) {
        const fs::path file = folder / "Kestrove.ini";
        writeBytes(file, "old\r\n");
        fs::permissions(file, mode);
        write(file, "new");
        EXPECT_EQ(fs::status(file).permissions(), mode) << static_cast<int>(mode);
        EXPECT_EQ(readBytes(file), "new\r\n");
    }
}

std::string refusal(const fs::path& target) {
    try {
        write(target, "x");
    } catch (const KestroveError& error) {
        return error.what();
    }
    return "written";
}

TEST(TextWriter, RefusesWhatIsNoFileToReplace) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
    EXPECT_EQ(refusal(folder / "fifo"), (folder / "fifo").string() + ": not a regular file");
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "fifo")));
    fs::create_symlink(folder / "fifo", folder / "to-fifo");
    EXPECT_EQ(refusal(folder / "to-fifo"), (folder / "to-fifo").string() + ": not a regular file");
    // A device node like /dev/null, where the system lets a test make one.
    if (::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_EQ(refusal(folder / "null"), (folder / "null").string() + ": not a regular file");
    }
    // A card that is not put in: the link's folder is not there.
    fs::create_symlink("/no/such/card/UK_1226.sua", folder / "card.sua");
    EXPECT_EQ(refusal(folder / "card.sua"),
              (folder / "card.sua").string() +
                  ": is a link to /no/such/card/UK_1226.sua, and the folder it points into is not "
                  "there");
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
}

TEST(TextWriter, WritesThroughALinkToAFileStillToBe) {
    ScratchFolder folder;
    fs::create_directory(folder / "card");
    fs::create_symlink("card/new.sua", folder / "link.sua");
    write(folder / "link.sua", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link.sua"));
    EXPECT_EQ(readBytes(folder / "card" / "new.sua"), "new\r\n");
}

TEST(TextWriter, TheTemporaryNameIsShortHiddenAndFitsWhereTheTargetFits) {
    ScratchFolder folder;
    const fs::path name = temporaryNameIn(folder.path());
    EXPECT_TRUE(isTemporaryName(name));
    EXPECT_EQ(name.filename().string().front(), '.');
    EXPECT_LE(name.filename().string().size(), 20u);
    for (std::size_t length : {246u, 250u, 255u}) {
        const fs::path target = folder / std::string(length, 'n');
        write(target, "long");
        EXPECT_EQ(readBytes(target), "long\r\n") << length;
    }
}

// No live process holds a leftover, however new its time: file times are too coarse to tell a
// run killed a moment ago from one that started a moment later.
TEST(TextWriter, RemovesLeftoversOfEarlierRunsWhateverTheirTime) {
    ScratchFolder folder;
    const fs::path old = folder / ".kestrove-abcdefgh";
    const fs::path fresh = folder / ".kestrove-freshnow";
    const fs::path notOurs = folder / ".kestrove-notours!";
    for (const fs::path& file : {old, fresh, notOurs}) writeBytes(file, "left");
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(old, longAgo);
    fs::last_write_time(notOurs, longAgo);
    fs::last_write_time(fresh, fs::file_time_type::clock::now() + std::chrono::minutes(1));
    write(folder / "out.sua", "x");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(notOurs));
}

// Another run still writing holds its temporary file, however old; once that run is gone,
// the file is a leftover like any other.
TEST(TextWriter, LeavesTheFileOfAnotherRunStillWriting) {
    ScratchFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        TextWriter other(folder / "a.sua");
        for (const fs::path& file : temporaryFilesIn(folder.path()))
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
        (void)!::write(ready[1], "x", 1);
        ::pause();
        std::_Exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    write(folder / "b.sua", "b");
    EXPECT_EQ(temporaryFilesIn(folder.path()).size(), 1u);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    write(folder / "c.sua", "c");
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
    ::close(ready[0]);
    ::close(ready[1]);
}

// One write of the disk's fails, the one after calls through the layer, and none other:
// an error that must not be lost because the writes after it went well.
class OneBadWrite : public FileLayer {
  public:
    explicit OneBadWrite(int goodWrites) : goodWrites_(goodWrites) {}
    int write(std::FILE* file, std::string_view bytes) override {
        if (goodWrites_-- == 0) return EIO;
        return FileLayer::write(file, bytes);
    }

  private:
    int goodWrites_;
};

// A file of many buffers, with a line longer than one among them, and lines already ending
// CR LF: the buffers are written behind the one being filled, so the disk may refuse any of
// them while the writer has gone on. Whichever it is, the run fails and the old file stays;
// with room enough, the file is every byte in order.
TEST(TextWriter, AFileOfManyBuffersIsWrittenWholeOrNotAtAll) {
    std::vector<std::string> lines;
    std::string expected;
    for (int i = 0; i < 30000; ++i) {
        lines.push_back("POINT=N5" + std::to_string(i % 10) + std::string(i % 37, 'x'));
        if (i == 12345) lines.push_back(std::string(200000, 'L'));
    }
    const std::string record = "TITLE=A\r\nBASE=SFC\r\n";
    for (const std::string& line : lines) expected += line + "\r\n";
    expected += record;
    const long long size = static_cast<long long>(expected.size());
    struct Disk {
        std::string name;
        std::function<std::unique_ptr<FileLayer>()> make;
        std::string error;  // what the run says, after the target's name
    };
    auto full = [](long long room) { return [room] { return std::make_unique<FullDisk>(room); }; };
    auto bad = [](int good) { return [good] { return std::make_unique<OneBadWrite>(good); }; };
    const Disk disks[] = {
        {"no room", full(0), "No space left on device"},
        {"room for one buffer", full(65536), "No space left on device"},
        {"room for all but a byte", full(size - 1), "No space left on device"},
        {"the first write fails", bad(0), "Input/output error"},
        {"the second write fails", bad(1), "Input/output error"},
        {"the fifth write fails", bad(4), "Input/output error"},
        {"room enough", full(size), ""},
    };
    for (const Disk& row : disks) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        const fs::path target = folder / "out.sua";
        writeBytes(target, "old\r\n");
        const std::unique_ptr<FileLayer> disk = row.make();
        std::string error;
        try {
            TextWriter writer(target, *disk);
            for (const std::string& line : lines) writer.writeLine(line);
            writer.writeLines(record);
            writer.commit();
        } catch (const KestroveError& caught) {
            error = caught.what();
        }
        if (row.error.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(readBytes(target) == expected);
        } else {
            EXPECT_EQ(error, target.string() + ": " + row.error);
            EXPECT_EQ(readBytes(target), "old\r\n");
        }
        EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
    }
}

TEST(TextWriter, AnInterruptionRemovesTheFileBeingWritten) {
    ScratchFolder folder;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TextWriter writer(folder / "out.sua");
        writer.writeLine("part");
        std::raise(SIGTERM);
        std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(temporaryFilesIn(folder.path()).empty());
    EXPECT_FALSE(fs::exists(folder / "out.sua"));
}

}  // namespace
}  // namespace kestrove::testing
