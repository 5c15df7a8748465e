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
#include "settings/SettingsFile.h"

namespace kestrove {
namespace {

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

RunResult runSequence(SelectionModel& model, const std::filesystem::path& workingDir,
                      Dialogs& dialogs, const RunOptions& options) {
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    FileLayer& disk = *options.disk;
    takeListStates(model);
    takeHomeClub(model);
    if (options.saveSettings) SaveSettings(workingDir / kSettingsFileName, model, disk);
    OpenAirState openAir;
    openAir.ColourMode = format.ColourBlock;
    TextReader master(workingDir / kMasterFileName);
    if (format.isOpenAir()) PrepareOpenAir(openAir, workingDir, dialogs, disk);
    std::string header;
    master.readLine(header);
    std::optional<std::filesystem::path> target =
        dialogs.chooseSaveFile(proposedOutputName(header, model.options.OutputFormat));
    if (!target) return RunResult::Cancelled;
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
