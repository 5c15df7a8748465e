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

// Two names of one file. Where both exist the file system says; otherwise they are the same
// place when their folders are and their names differ at most in letter case.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error))
        return std::filesystem::equivalent(a, b, error);
    const std::filesystem::path placeA = std::filesystem::weakly_canonical(a, error);
    if (error) return false;
    const std::filesystem::path placeB = std::filesystem::weakly_canonical(b, error);
    if (error) return false;
    return placeA.parent_path() == placeB.parent_path() &&
           equalsIgnoreCase(ansiName(placeA.filename()), ansiName(placeB.filename()));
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
