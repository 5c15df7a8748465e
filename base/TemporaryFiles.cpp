#include "base/TemporaryFiles.h"

#include <csignal>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "base/PlatformFile.h"

namespace kestrove {
namespace {

constexpr std::string_view kBeginning = ".kestrove-";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 8;

// Names kept where a signal handler may read them: fixed places, no allocation, each marked
// in use only once its name is whole.
using Character = std::filesystem::path::value_type;
constexpr std::size_t kPlaces = 16;
constexpr std::size_t kLongestName = 4096;
struct Place {
    volatile std::sig_atomic_t inUse = 0;
    Character name[kLongestName] = {};
};
Place places[kPlaces];
std::mutex placesTaken;
constexpr std::size_t kNotKept = kPlaces;

void removeKeptFiles() {
    for (Place& place : places)
        if (place.inUse) removeNow(place.name);
}

}  // namespace

std::filesystem::path temporaryNameIn(const std::filesystem::path& folder) {
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    std::string name(kBeginning);
    for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[letter(seed)];
    return folder / name;
}

bool isTemporaryName(const std::filesystem::path& name) {
    const std::string text = ansiName(name.filename());
    if (text.size() != kBeginning.size() + kRandomLetters || !text.starts_with(kBeginning))
        return false;
    return text.find_first_not_of(kLetters, kBeginning.size()) == std::string::npos;
}

std::size_t remember(const std::filesystem::path& temporary) {
    static std::once_flag installed;
    std::call_once(installed, [] { onInterruption(removeKeptFiles); });
    const std::filesystem::path::string_type& name = temporary.native();
    if (name.size() >= kLongestName) return kNotKept;
    std::lock_guard<std::mutex> lock(placesTaken);
    for (std::size_t i = 0; i < kPlaces; ++i) {
        if (places[i].inUse) continue;
        name.copy(places[i].name, name.size());
        places[i].name[name.size()] = 0;
        places[i].inUse = 1;
        return i;
    }
    return kNotKept;
}

void forget(std::size_t place) {
    if (place >= kPlaces) return;
    std::lock_guard<std::mutex> lock(placesTaken);
    places[place].inUse = 0;
}

void removeLiveTemporaryFiles() {
    std::lock_guard<std::mutex> lock(placesTaken);
    removeKeptFiles();
    for (Place& place : places) place.inUse = 0;
}

// No file time tells a leftover from a live file: times are coarse, and a run may start a
// moment after another. The one mark is that no live process holds the file.
void removeLeftoversIn(const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isTemporaryName(entry->path()) && entry->is_regular_file(error))
            removeIfNoneHolds(entry->path());
        error.clear();
    }
}

}  // namespace kestrove
