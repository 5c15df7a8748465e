/*
 * Judges file names by their text and works out where a path leads. fileNameFault runs its checks
 * in a fixed order and returns the first fault found, leaning on the smaller tests beside it.
 * changeExtension builds on fileNamePart, so that a dot in a folder's name is not taken for an
 * extension. Only followLinks looks at the disk.
 */
#include "base/FileNames.h"

#include "base/TextUtil.h"

namespace kestrove {

namespace {

// Windows takes these, with any extension, for devices and not for files.
constexpr std::string_view kDeviceNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
constexpr std::string_view kForbiddenCharacters = "<>:\"|?*";

// Links followed at most this many, as the system follows them.
constexpr int kLinkHops = 40;

bool isDeviceName(std::string_view name) {
    // Cut at the first dot, not the last, so "NUL.tar.gz" is tested as "NUL".
    std::string_view stem = name.substr(0, name.find('.'));
    // Windows drops blanks before the extension too: "CON .txt" is the console.
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    for (std::string_view device : kDeviceNames)
        if (equalsIgnoreCase(stem, device)) return true;
    return false;
}

// "C:UK.sua": a drive, the beginning of a path, not of the file's name.
bool beginsWithDrive(std::string_view name) {
    // One comparison checks both ends of the alphabet: 'C' gives 2, while '1' gives -48, which
    // becomes 208 as an unsigned char and fails.
    return name.size() >= 2 && name[1] == ':' &&
           static_cast<unsigned char>(lowerAscii(name[0]) - 'a') < 26u;
}

bool holdsForbiddenCharacter(std::string_view name) {
    for (char c : name) {
        // Without the cast, code page bytes from 0x80 up would be negative where char is signed,
        // and accented letters would count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 ||
            kForbiddenCharacters.find(c) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string_view> fileNameFault(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return "no usable file name";
    if (isProgramFileName(name)) return "one of the program's own files";
    // Comes before the character check, which also refuses ':', so that a colon gets the more
    // exact phrase.
    if (std::optional<std::string_view> fault = streamNameFault(name)) return fault;
    if (holdsForbiddenCharacter(name))
        return "a name with a character Windows does not allow in a file name";
    if (isDeviceName(name)) return "a name Windows keeps for a device";
    // back() needs a name that is not empty, which the first check ensures.
    if (name.back() == '.' || name.back() == ' ')
        return "a name ending in a dot or a blank, which Windows drops";
    return std::nullopt;
}

bool isProgramFileName(std::string_view name) {
    for (std::string_view own : kProgramFileNames)
        if (equalsIgnoreCase(name, own)) return true;
    return false;
}

std::optional<std::string_view> streamNameFault(std::string_view fileName) {
    if (fileName.find(':') == std::string_view::npos) return std::nullopt;
    return "a name with a ':', which Windows takes for a stream inside another file";
}

std::string_view fileNamePart(std::string_view name) {
    std::size_t separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) return name.substr(separator + 1);
    return beginsWithDrive(name) ? name.substr(2) : name;
}

std::filesystem::path followLinks(const std::filesystem::path& name, std::error_code& error) {
    std::filesystem::path place = name;
    for (int hops = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(place, error));
         ++hops) {
        // Reached when place is still a link after 40 have been followed; a chain of exactly 40
        // passes.
        if (hops == kLinkHops) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return place;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(place, error);
        if (error) return place;
        place = next.is_absolute() ? next : place.parent_path() / next;
    }
    // The status call may set error for a name that does not exist, yet a missing target is a
    // valid end here.
    error.clear();
    return place;
}

std::filesystem::path folderOf(const std::filesystem::path& name) {
    std::filesystem::path folder = name.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::string changeExtension(std::string_view name, std::string_view extension) {
    // For "maps.d/UK" the file name starts at 7 and the last dot is at 4, so the whole name is
    // kept and the extension appended.
    std::size_t fileNameStart = name.size() - fileNamePart(name).size();
    std::size_t dot = name.rfind('.');
    std::size_t keep = (dot == std::string_view::npos || dot < fileNameStart) ? name.size() : dot;
    return std::string(name.substr(0, keep)) + std::string(extension);
}

}  // namespace kestrove
