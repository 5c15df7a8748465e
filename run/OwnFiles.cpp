#include "run/OwnFiles.h"

#include <string>
#include <string_view>
#include <system_error>

#include "base/FileNames.h"
#include "base/PlatformFile.h"
#include "base/TextUtil.h"

namespace kestrove {
namespace {

// What each own file is for, as the refusal tells the user.
struct OwnFile {
    std::string_view name;
    std::string_view role;
};

constexpr OwnFile kOwnFiles[] = {
    {kMasterFileName, "the master file the output is made from"},
    {kSettingsFileName, "the settings file that keeps your choices"},
    {kMappingFileName, "the OpenAir class mapping file"},
    {kColoursFileName, "the OpenAir colour file"},
};

// Where a name lands once links are followed, from the current folder when it is relative.
std::optional<std::filesystem::path> placeOf(const std::filesystem::path& name) {
    std::error_code error;
    const std::filesystem::path end = followLinks(name, error);
    if (error) return std::nullopt;
    const std::filesystem::path absolute = std::filesystem::absolute(end, error);
    if (error) return std::nullopt;
    std::filesystem::path place = std::filesystem::weakly_canonical(absolute, error);
    if (error) return std::nullopt;
    return place;
}

// A file's name without a stream suffix: "KestroveDataSource.sua::$DATA" is the master file's
// own bytes on NTFS.
std::string_view withoutStream(std::string_view name) {
    return name.substr(0, name.find(':'));
}

// Two names of one file. Where both exist the file system says; otherwise they are the same
// place when their folders are one and their names differ at most in letter case, as on
// Windows and any disk that does not tell case apart.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error);
    const std::optional<std::filesystem::path> placeA = placeOf(a), placeB = placeOf(b);
    if (!placeA || !placeB) return false;
    return std::filesystem::equivalent(placeA->parent_path(), placeB->parent_path(), error) &&
           equalsIgnoreCase(withoutStream(ansiName(placeA->filename())),
                            withoutStream(ansiName(placeB->filename())));
}

}  // namespace

std::optional<KestroveError> ownFileRefusal(const std::filesystem::path& target,
                                            const std::filesystem::path& workingDir) {
    for (const OwnFile& own : kOwnFiles) {
        const std::filesystem::path file = workingDir / own.name;
        if (sameFile(target, file))
            return KestroveError(target, "this is " + std::string(own.role) +
                                             "; save the output under another name");
    }
    return std::nullopt;
}

}  // namespace kestrove
