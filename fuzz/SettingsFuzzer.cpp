// The settings reader, and the promise that what it reads is saved and read back the same.
#include <cstddef>
#include <cstdint>

#include "base/FileNames.h"
#include "base/KestroveError.h"
#include "base/LineSource.h"
#include "fuzz/FuzzSupport.h"
#include "model/OutputFormats.h"
#include "settings/SettingsFile.h"

namespace {

using namespace kestrove;

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Each broken() call here is a promise about what the reader may leave in the options whatever
// bytes it was fed, including values it refused. The two latitude indices may be equal, but south
// must never be below north: 3 and 3 pass, 4 north with 3 south does not.
void expectValid(const SelectionOptions& o) {
    if (!inRange(o.OutputFormat, 0, static_cast<int>(kOutputFormats.size()) - 1))
        fuzz::broken("output format outside the table");
    if (!inRange(o.Microlight, 0, 2) || !inRange(o.Unlicenced, 0, 2))
        fuzz::broken("microlight or unlicensed mode outside 0-2");
    if (!inRange(o.ILSMode, 0, 2)) fuzz::broken("ILS mode outside 0-2");
    if (!inRange(o.OmitNorthIndex, 0, 8) || !inRange(o.OmitSouthIndex, 0, 8) ||
        o.OmitSouthIndex < o.OmitNorthIndex)
        fuzz::broken("latitude indices out of order");
    if (o.HomeClub.size() > 99) fuzz::broken("home club longer than 99 characters");
}

// HomeClubIndex is left out on purpose: the harness sets it itself before saving, so the club is
// compared by its name. An option added to the settings file needs a term here, or its loss on
// saving goes unseen.
bool sameOptions(const SelectionOptions& a, const SelectionOptions& b) {
    return a.OutputFormat == b.OutputFormat && a.IncHIRTAs == b.IncHIRTAs &&
           a.IncRTMs == b.IncRTMs && a.IncGVSs == b.IncGVSs && a.IncMATZs == b.IncMATZs &&
           a.Microlight == b.Microlight && a.Unlicenced == b.Unlicenced && a.ATZasD == b.ATZasD &&
           a.ILSMode == b.ILSMode && a.ExcludeGC == b.ExcludeGC && a.HomeClub == b.HomeClub &&
           a.ExcludeAbove == b.ExcludeAbove && a.OmitNorthIndex == b.OmitNorthIndex &&
           a.OmitSouthIndex == b.OmitSouthIndex;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SelectionModel model;
    SavedLines saved;
    // The length is passed along, so zero bytes inside the input reach the reader instead of
    // ending the text.
    MemoryLineSource input{std::string(reinterpret_cast<const char*>(data), size)};
    // Values that would not read leave their options as they were: still valid.
    (void)LoadSettings(input, model.options, saved);
    expectValid(model.options);

    // Saved lines go back as selected LoAs: they must come back as the same saved lines.
    model.options.HomeClubIndex = model.options.HomeClub.empty() ? 0 : 1;
    // The last field marks the entry as selected; the name is all that the comparison at the end
    // looks at.
    for (const std::string& name : saved) model.loas.push_back({name, 0, 0, true});
    fuzz::RunFolder folder({std::string(kSettingsFileName)});
    const std::filesystem::path file = folder / kSettingsFileName;
    SaveSettings(file, model);
    // Read into fresh options, not the ones just saved: a value the file fails to carry then shows
    // up as a difference wherever it is not the default.
    SelectionOptions again;
    SavedLines savedAgain;
    try {
        // The first read may report values it could not take, since its input is arbitrary. This
        // file was written by SaveSettings, so a report and an exception both count as a broken
        // promise.
        if (!LoadSettings(file, again, savedAgain).empty())
            fuzz::broken("a saved settings file does not read back");
    } catch (const KestroveError&) {
        fuzz::broken("a saved settings file does not read back");
    }
    if (!sameOptions(model.options, again)) fuzz::broken("options changed on saving");
    if (savedAgain != saved) fuzz::broken("saved names changed on saving");
    return 0;
}
