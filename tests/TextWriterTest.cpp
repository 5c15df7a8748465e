// The safe writer: what it leaves on the disk, whatever the target is.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/KestroveError.h"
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

}  // namespace
}  // namespace kestrove::testing
