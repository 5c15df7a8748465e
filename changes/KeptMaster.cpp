/*
 * Names a folder by hashing a working folder's path, copies a master to a given place, and reads
 * the amendment from a master's first line.
 */
#include "changes/KeptMaster.h"

#include <cstdint>
#include <system_error>

#include "base/KestroveError.h"
#include "base/TextFile.h"
#include "engine/ScanSource.h"

namespace kestrove::changes {

// FNV-1a: short, and the same on every platform and run, which std::hash need not be.
std::string keptFolderName(const std::filesystem::path& workingDir) {
    std::error_code ignored;
    // On failure this overload returns an empty path instead of throwing; the fallback then
    // normalises the text of the path without resolving links.
    std::filesystem::path absolute = std::filesystem::weakly_canonical(workingDir, ignored);
    if (absolute.empty()) absolute = std::filesystem::absolute(workingDir).lexically_normal();
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (char8_t byte : absolute.generic_u8string()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    // Filled from the last digit back, so leading zeros stay: 0x1f gives fourteen zeros and "1f".
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4) hex[i] = "0123456789abcdef"[hash & 0xF];
    return hex;
}

void keepMaster(const std::filesystem::path& master, const std::filesystem::path& kept) {
    std::error_code error;
    std::filesystem::create_directories(kept.parent_path(), error);
    if (error) throw KestroveError(kept.parent_path(), error.message());
    TextReader reader(master);
    TextWriter writer(kept);
    std::string_view line;
    while (reader.next(line)) writer.writeLine(line);
    // Reached only when every line was copied; an exception on the way skips it.
    writer.commit();
}

std::string amendmentOf(const std::filesystem::path& master) {
    TextReader reader(master);
    std::string_view header;
    return reader.next(header) ? amendmentText(header) : std::string();
}

}  // namespace kestrove::changes
