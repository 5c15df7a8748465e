#include "run/RunSequence.h"

#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "base/FileNames.h"
#include "base/PlatformFile.h"
#include "base/ProcessorPlace.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "model/OutputFormats.h"
#include "openair/OpenAirState.h"
#include "openair/PrepareOpenAir.h"
#include "run/MapFiles.h"
#include "run/OutputName.h"
#include "run/OwnFiles.h"
#include "run/Pipeline.h"
#include "run/RunMessages.h"
#include "run/StartUp.h"
#include "settings/SettingsFile.h"

namespace kestrove {
namespace {

constexpr std::string_view kNotListedMessage =
    "its groups were not listed when the program started, so no choice can be applied to it; "
    "start the program again once the file can be read";

// The records left out, in the wording of the check, after a line that says the output was
// written without them: ten at most, then how many more.
void tellLeftOut(const LeftOutRecords& leftOut, const std::filesystem::path& master,
                 const std::filesystem::path& target, Dialogs& dialogs) {
    const std::string summary =
        ansiName(target) + " was written without " + std::to_string(leftOut.count()) +
        (leftOut.count() == 1 ? " record" : " records") +
        " of the master file that could not be read; a glide computer loads the rest:";
    std::vector<Dialogs::LeftOutRecord> records;
    for (const LeftOutRecords::Entry& entry : leftOut.shown())
        records.push_back({entry.line, entry.text});
    if (leftOut.count() > leftOut.shown().size())
        records.push_back(
            {0, "and " + std::to_string(leftOut.count() - leftOut.shown().size()) + " more"});
    dialogs.showLeftOut(summary, ansiName(master), records);
}

// Puts in place the output the pass wrote into target, then tells the user of the records it
// left out and of what was written.
void finishWriting(TextWriter& output, PassEnd end, const LeftOutRecords& leftOut,
                   const std::filesystem::path& master, const std::filesystem::path& target,
                   std::string_view formatName, Dialogs& dialogs, RunReport& report) {
    // The file changed since the scan and lost its end: the old output stays.
    if (end != PassEnd::EndLine) throw KestroveError(master, std::string(kCutShortMessage));
    output.commit();
    report.file = target;
    report.formatName = formatName;
    report.airspaces = leftOut.airspaces();
    report.leftOut = leftOut.count();
    if (leftOut.count() > 0) tellLeftOut(leftOut, master, target, dialogs);
    dialogs.showWritten(report);
}

// Writes target safely by write, which runs the pass from master into the file and tells the
// records it leaves out.
template <typename Write>
void writeSafely(LineSource& master, const std::filesystem::path& target,
                 std::string_view formatName, Dialogs& dialogs, FileLayer& disk, RunReport& report,
                 Write write) {
    TextWriter output(target, disk);
    LeftOutRecords leftOut;
    const PassEnd end = write(output, leftOut);
    finishWriting(output, end, leftOut, master.path(), target, formatName, dialogs, report);
}

void writeOutput(const SelectionModel& model, LineSource& master, OpenAirState& openAir,
                 const std::filesystem::path& target, Dialogs& dialogs, FileLayer& disk,
                 RunReport& report) {
    writeSafely(master, target, outputFormatEntry(model.options.OutputFormat).Name, dialogs, disk,
                report, [&](TextWriter& output, LeftOutRecords& leftOut) {
                    return runPipeline(model, master, output, dialogs,
                                       {.openAir = &openAir, .watcher = &leftOut});
                });
}

// The output written on a thread of its own while the start-up scan runs, into the file the
// save dialog will choose. It is kept only when the run comes to that dialog and the dialog
// chooses that file; what writing it met, an error included, is told then, where a run tells
// it. The scan stays on the calling thread: starting a busy thread can cost its starter a few
// milliseconds, which the scan can spare and the output cannot.
class EarlyOutput {
  public:
    EarlyOutput(const SelectionModel& model, const std::filesystem::path& workingDir,
                const ScanProgress& scan, Dialogs& dialogs, FileLayer& disk)
        : masterFile_(workingDir / kMasterFileName) {
        // The TNP writer shows nothing while it writes, so nothing is told before the scan.
        if (outputFormatEntry(model.options.OutputFormat).Writer != OutputWriter::Tnp) return;
        try {
            writing_ = std::thread(&EarlyOutput::write, this, std::cref(model), workingDir,
                                   std::cref(scan), std::ref(dialogs), std::ref(disk));
        } catch (const std::system_error&) {
            // No thread to be had: the output is written after the scan, as by any run.
        }
    }
    ~EarlyOutput() { wait(); }
    EarlyOutput(const EarlyOutput&) = delete;
    EarlyOutput& operator=(const EarlyOutput&) = delete;

    void wait() {
        if (writing_.joinable()) writing_.join();
    }
    bool fits(const SaveChoice& choice) const {
        return !target_.empty() && !choice.other && choice.path == target_;
    }
    void discard() { output_.reset(); }
    void finish(std::string_view formatName, Dialogs& dialogs, RunReport& report) {
        if (failure_) std::rethrow_exception(failure_);
        finishWriting(*output_, end_, leftOut_, masterFile_, target_, formatName, dialogs, report);
    }

  private:
    void write(const SelectionModel& model, std::filesystem::path workingDir,
               const ScanProgress& scan, Dialogs& dialogs, FileLayer& disk) {
        try {
            TextReader master(masterFile_);
            std::string header;
            master.readLine(header);
            std::optional<std::filesystem::path> target =
                dialogs.foreseenSaveFile(proposedOutputName(header, model.options.OutputFormat));
            if (!target || ownFileRefusal(*target, workingDir)) return;
            target_ = *target;
            output_.emplace(target_, disk);
            end_ = runPipeline(model, master, *output_, dialogs,
                               {.watcher = &leftOut_, .scanBeside = &scan});
        } catch (...) {
            failure_ = std::current_exception();
        }
    }

    std::filesystem::path masterFile_;
    std::filesystem::path target_;
    std::optional<TextWriter> output_;
    LeftOutRecords leftOut_;
    PassEnd end_ = PassEnd::EndOfFile;
    std::exception_ptr failure_;
    std::thread writing_;
};

void writeMapOutput(const SelectionModel& model, LineSource& master, MapFile kind,
                    const std::filesystem::path& target, Dialogs& dialogs, FileLayer& disk,
                    RunReport& report) {
    writeSafely(master, target, mapFileName(kind), dialogs, disk, report,
                [&](TextWriter& output, LeftOutRecords& leftOut) {
                    return writeMapFile(model, master, output, kind, leftOut);
                });
}

// The lists come from the scan at start-up: without it they hold no group of the master file
// and no saved choice, and a run would write both away. A file the scan found cut short
// writes nothing at all.
void expectListsRead(const SelectionModel& model, const std::filesystem::path& master) {
    if (!model.masterScan) throw KestroveError(master, std::string(kNotListedMessage));
    if (model.masterScan->noEndLine) throw KestroveError(master, std::string(kCutShortMessage));
}

// The save dialog until it names a file that is not one of the program's own. Nothing when
// the user cancels; nothing and giveUp when the same refused name comes back, as it does from
// the batch front end, which has only one answer.
std::optional<SaveChoice> chooseOutput(const std::string& proposed,
                                       const std::filesystem::path& workingDir, Dialogs& dialogs,
                                       bool& giveUp) {
    static constexpr SaveFileType kOthers[] = {kGeoJsonFileType};
    std::optional<std::filesystem::path> refused;
    for (;;) {
        std::optional<SaveChoice> choice = dialogs.chooseSaveFileOf(proposed, kOthers);
        if (!choice) return std::nullopt;
        if (choice->path == refused) {
            giveUp = true;
            return std::nullopt;
        }
        std::optional<KestroveError> own = ownFileRefusal(choice->path, workingDir);
        if (!own) return choice;
        dialogs.showError(*own);
        refused = choice->path;
    }
}

// What a run and a map file both take before they read: the lists as the window holds them,
// and a master file that the scan read whole.
void takeChoices(SelectionModel& model, const std::filesystem::path& masterFile) {
    takeListStates(model);
    takeHomeClub(model);
    expectListsRead(model, masterFile);
}

// early: the output as far as it was written before the scan ended, if it was.
RunResult runSequence(SelectionModel& model, const std::filesystem::path& workingDir,
                      Dialogs& dialogs, const RunOptions& options, EarlyOutput* early = nullptr) {
    const OutputFormatEntry& format = outputFormatEntry(model.options.OutputFormat);
    FileLayer& disk = *options.disk;
    const std::filesystem::path masterFile = workingDir / kMasterFileName;
    takeChoices(model, masterFile);
    // Opened before anything is written: a master file that has gone must not cost the
    // saved choices.
    TextReader master(masterFile);
    if (options.saveSettings) SaveSettings(workingDir / kSettingsFileName, model, disk);
    OpenAirState openAir;
    openAir.ColourMode = format.ColourBlock;
    if (format.usesConverter()) PrepareOpenAir(openAir, workingDir, dialogs, disk);
    std::string header;
    master.readLine(header);
    bool giveUp = false;
    std::optional<SaveChoice> target = chooseOutput(
        proposedOutputName(header, model.options.OutputFormat), workingDir, dialogs, giveUp);
    if (!target) return giveUp ? RunResult::Failed : RunResult::Cancelled;
    RunReport ignored;
    RunReport& report = options.report ? *options.report : ignored;
    if (early && early->fits(*target)) {
        early->finish(format.Name, dialogs, report);
        return RunResult::Written;
    }
    if (early) early->discard();
    // GeoJSON is the only other type the dialog offers.
    if (target->other)
        writeMapOutput(model, master, MapFile::GeoJson, target->path, dialogs, disk, report);
    else
        writeOutput(model, master, openAir, target->path, dialogs, disk, report);
    return RunResult::Written;
}

// A start-up scan and then the run, as the batch front end does them, with the output written
// while the scan runs: the run tells what it met only after the scan has told its findings.
// Until the scan ends, the writing reads the model's lists only through progress.
RunResult runBesideScan(SelectionModel& model, const std::filesystem::path& workingDir,
                        Dialogs& dialogs, const RunOptions& options) {
    ScanProgress progress(model);
    EarlyOutput early(model, workingDir, progress, dialogs, *options.disk);
    bool scanned = false;
    {
        const ProcessorPlace place;
        scanned = ScanAtStartUp(model, workingDir, dialogs, *options.scanBeside, &progress);
    }
    early.wait();
    if (!scanned) return RunResult::Failed;
    return runSequence(model, workingDir, dialogs, options, &early);
}

RunResult mapFileSequence(SelectionModel& model, const std::filesystem::path& workingDir,
                          const std::filesystem::path& target, MapFile kind, Dialogs& dialogs,
                          const RunOptions& options) {
    const std::filesystem::path masterFile = workingDir / kMasterFileName;
    takeChoices(model, masterFile);
    TextReader master(masterFile);
    std::string header;
    master.readLine(header);
    RunReport ignored;
    writeMapOutput(model, master, kind, target, dialogs, *options.disk,
                   options.report ? *options.report : ignored);
    return RunResult::Written;
}

}  // namespace

RunResult DoIt(SelectionModel& model, const std::filesystem::path& workingDir, Dialogs& dialogs,
               const RunOptions& options) {
    try {
        if (options.scanBeside) return runBesideScan(model, workingDir, dialogs, options);
        return runSequence(model, workingDir, dialogs, options);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return RunResult::Failed;
    }
}

RunResult WriteMapFile(SelectionModel& model, const std::filesystem::path& workingDir,
                       const std::filesystem::path& target, MapFile kind, Dialogs& dialogs,
                       const RunOptions& options) {
    try {
        return mapFileSequence(model, workingDir, target, kind, dialogs, options);
    } catch (const KestroveError& error) {
        dialogs.showError(error);
        return RunResult::Failed;
    }
}

}  // namespace kestrove
