#include "ui/WholeCopy.h"

#include <system_error>

#include "base/KestroveError.h"
#include "base/PlatformFile.h"
#include "base/TemporaryFiles.h"

namespace kestrove {

// Through a temporary file beside the target, named and kept in mind as the safe writer's
// are, so that an interruption leaves nothing behind.
void copyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path temporary = temporaryNameIn(to.parent_path());
    const std::size_t kept = remember(temporary);
    std::error_code error;
    std::filesystem::copy_file(from, temporary, error);
    if (!error) std::filesystem::rename(temporary, to, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    forget(kept);
    if (error)
        throw KestroveError(from,
                            "could not be copied to " + ansiName(to) + ": " + error.message());
}

}  // namespace kestrove
