/*
 * Carries one run from the user's choices to a finished output file. The choices are first settled
 * in the model, because both the settings file and the filter pass read them from there. The
 * master file's header then yields the proposed output name, and the same reader goes on to feed
 * the pass. Errors of the KestroveError type end in a dialog and a Failed result.
 */
#include "engine/RunSequence.h"

#include <optional>
#include <string>

#include "engine/FileNames.h"
#include "engine/FilterPass.h"
#include "engine/LineSink.h"
#include "engine/OutputFormats.h"
#include "engine/OutputName.h"
#include "engine/TextFile.h"
#include "openair/OpenAirState.h"
#include "openair/PrepareOpenAir.h"
#include "openair/WriteOpenAirLine.h"
#include "settings/SettingsFile.h"

namespace kestrove {
namespace {

void takeHomeClub(SelectionModel& model) {
    int index = model.options.HomeClubIndex;
    // The index counts from 1: 2 picks GlidingClubs[1]. Zero or an index past the list gives an
    // empty name, which the filter pass matches to no club.
    bool named = index > 0 && index <= static_cast<int>(model.GlidingClubs.size());
    model.options.HomeClub = named ? model.GlidingClubs[index - 1] : std::string();
}

void writeOutput(const SelectionModel& model, TextReader& master, OpenAirState& openAir,
                 const std::filesystem::path& target, Dialogs& dialogs) {
    TextWriter output(target);
    if (isOpenAirFormat(model.options.OutputFormat)) {
        OpenAirLineSink sink(openAir, output, dialogs);
        RunFilterPass(model, master, sink);
    } else {
        TnpLineSink sink(output);
        RunFilterPass(model, master, sink);
    }
    // Reached only when the whole pass has succeeded; an exception from it leaves the output
    // uncommitted.
    output.commit();
}

RunResult runSequence(SelectionModel& model, const std::filesystem::path& workingDir,
                      Dialogs& dialogs, bool saveSettings) {
    takeListStates(model);
    takeHomeClub(model);
    // Saved before the file dialog, so cancelling there still keeps the choices.
    if (saveSettings) SaveSettings(workingDir / kSettingsFileName, model);
    OpenAirState openAir;
    openAir.ColourMode = model.options.OutputFormat == 4;
    TextReader master(workingDir / kMasterFileName);
    if (isOpenAirFormat(model.options.OutputFormat)) PrepareOpenAir(openAir, workingDir, dialogs);
    std::string header;
    // Also moves the reader just past the header, where RunFilterPass needs it to stand.
    master.readLine(header);
    std::optional<std::filesystem::path> target =
        dialogs.chooseSaveFile(proposedOutputName(header, model.options.OutputFormat));
    if (!target) return RunResult::Cancelled;
    writeOutput(model, master, openAir, *target, dialogs);
    return RunResult::Written;
}

}  // namespace

RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               bool saveSettings) {
    try {
        return runSequence(model, workingDir, dialogs, saveSettings);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return RunResult::Failed;
    }
}

}  // namespace kestrove
