#include "run/RunSequence.h"

#include <optional>
#include <string>

#include "base/FileNames.h"
#include "base/TextFile.h"
#include "engine/FilterPass.h"
#include "model/OutputFormats.h"
#include "openair/OpenAirState.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"
#include "run/OutputName.h"
#include "run/OwnFiles.h"
#include "settings/SettingsFile.h"

namespace kestrove {
namespace {

constexpr std::string_view kNotListedMessage =
    "its groups were not listed when the program started, so no choice can be applied to it; "
    "start the program again once the file can be read";

void takeHomeClub(SelectionModel& model) {
    int index = model.options.HomeClubIndex;
    bool named = index > 0 && index <= static_cast<int>(model.GlidingClubs.size());
    model.options.HomeClub = named ? model.GlidingClubs[index - 1] : std::string();
}

void writeOutput(const SelectionModel& model, LineSource& master, OpenAirState& openAir,
                 const std::filesystem::path& target, Dialogs& dialogs, FileLayer& disk) {
    TextWriter output(target, disk);
    if (outputFormatEntry(model.options.OutputFormat).isOpenAir()) {
        OpenAirLineSink sink(openAir, output, dialogs);
        RunFilterPass(model, master, sink);
    } else {
        RunFilterPass(model, master, output);
    }
    output.commit();
}

// The lists come from the scan at start-up: without it they hold no group of the master file
// and no saved choice, and a run would write both away.
void expectListsRead(const SelectionModel& model, const std::filesystem::path& master) {
    if (!model.masterScan) throw KestroveError(master, std::string(kNotListedMessage));
}

// The save dialog until it names a file that is not one of the program's own. Nothing when
// the user cancels; nothing and giveUp when the same refused name comes back, as it does from
// the batch front end, which has only one answer.
std::optional<std::filesystem::path> chooseOutput(const std::string& proposed,
                                                  const std::filesystem::path& workingDir,
                                                  Dialogs& dialogs, bool& giveUp) {
    std::optional<std::filesystem::path> refused;
    for (;;) {
        std::optional<std::filesystem::path> target = dialogs.chooseSaveFile(proposed);
        if (!target) return std::nullopt;
        if (target == refused) {
            giveUp = true;
            return std::nullopt;
        }
        std::optional<KestroveError> own = ownFileRefusal(*target, workingDir);
        if (!own) return target;
        dialogs.showError(*own);
        refused = target;
    }
}

RunResult runSequence(SelectionModel& model, const std::filesystem::path& workingDir,
                      Dialogs& dialogs, const RunOptions& options) {
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    FileLayer& disk = *options.disk;
    takeListStates(model);
    takeHomeClub(model);
    const std::filesystem::path masterFile = workingDir / kMasterFileName;
    expectListsRead(model, masterFile);
    // Opened before anything is written: a master file that has gone must not cost the
    // saved choices.
    TextReader master(masterFile);
    if (options.saveSettings) SaveSettings(workingDir / kSettingsFileName, model, disk);
    OpenAirState openAir;
    openAir.ColourMode = format.ColourBlock;
    if (format.isOpenAir()) PrepareOpenAir(openAir, workingDir, dialogs, disk);
    std::string header;
    master.readLine(header);
    bool giveUp = false;
    std::optional<std::filesystem::path> target = chooseOutput(
        proposedOutputName(header, model.options.OutputFormat), workingDir, dialogs, giveUp);
    if (!target) return giveUp ? RunResult::Failed : RunResult::Cancelled;
    writeOutput(model, master, openAir, *target, dialogs, disk);
    return RunResult::Written;
}

}  // namespace

RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               const RunOptions& options) {
    try {
        return runSequence(model, workingDir, dialogs, options);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return RunResult::Failed;
    }
}

}  // namespace kestrove
