// The scan and the filter pass through the run sequence as the batch front end drives it, in
// one format an input. The first byte chooses the run: the format (its low bits), whether the
// settings are saved (0x40) and whether every choice is turned over (0x80). Then comes a
// master file and, after a form feed, optionally a settings file. Where no choice is turned
// over, the run is made twice: after a scan at start-up, and beside the scan as the batch front
// end makes it, which must tell the same and leave the same files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "base/FileNames.h"
#include "cli/ConsoleDialogs.h"
#include "fuzz/FuzzSupport.h"
#include "model/OutputFormats.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace {

using namespace kestrove;

// The other answer to every choice, so that both sides of each rule are walked.
void flipChoices(SelectionModel& model) {
    for (std::size_t i = 0; i < model.waveBoxes.size(); ++i) {
        model.waveBoxes[i].Enabled = !model.waveBoxes[i].Enabled;
        model.waveBoxes[i].Boundaries = i % 2 == 0;
    }
    for (CheckListModel* list : {&model.loaList, &model.raaList}) {
        for (std::size_t i = 0; i < list->size(); ++i) list->setChecked(i, !list->item(i).checked);
    }
    model.options.HomeClubIndex = static_cast<int>(model.GlidingClubs.size());
}

// The proposed name must never lead out of the working folder; the file it names may stay.
class CheckingDialogs : public ConsoleDialogs {
  public:
    CheckingDialogs(std::ostream& console, fuzz::RunFolder& folder)
        : ConsoleDialogs(console, folder.path(), std::nullopt, false), folder_(folder) {}

    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposed) override {
        std::optional<std::filesystem::path> chosen = ConsoleDialogs::chooseSaveFile(proposed);
        if (chosen && chosen->parent_path() != folder_.path())
            fuzz::broken("output outside the folder");
        if (chosen) {
            folder_.allow(chosen->filename().string());
            this->chosen = *chosen;
        }
        return chosen;
    }

    std::filesystem::path chosen;

  private:
    fuzz::RunFolder& folder_;
};

// What a run leaves: what it told, and the files it may have written.
struct Outcome {
    std::string told, settings, output;
    bool operator==(const Outcome&) const = default;
};

class Runs {
  public:
    Runs(fuzz::RunFolder& folder, std::string_view master, std::optional<std::string_view> settings)
        : folder_(folder), master_(master), settings_(settings) {}

    // A start-up with its scan, then OK, as the window and every other action have it.
    Outcome afterScan(int format, bool save, bool flip) {
        CheckingDialogs dialogs = lay();
        SelectionModel model;
        if (LoadChoices(model, folder_.path(), dialogs)) {
            if (flip) flipChoices(model);
            model.options.OutputFormat = format;
            DoIt(model, folder_.path(), dialogs, {.saveSettings = save});
        }
        return outcome(dialogs);
    }

    // The same run beside the scan; nothing where the batch front end would not make it so.
    std::optional<Outcome> besideScan(int format, bool save) {
        CheckingDialogs dialogs = lay();
        SelectionModel model;
        SavedLines saved;
        if (LoadSettingsOnly(model, folder_.path(), dialogs, saved) != SettingsRead::Whole)
            return std::nullopt;
        model.options.OutputFormat = format;
        DoIt(model, folder_.path(), dialogs, {.saveSettings = save, .scanBeside = &saved});
        return outcome(dialogs);
    }

  private:
    CheckingDialogs lay() {
        console_.str("");
        if (!output_.empty()) std::filesystem::remove(output_);
        // The mapping and colour files a run makes, among them.
        for (std::string_view name : kProgramFileNames) std::filesystem::remove(folder_ / name);
        fuzz::writeFile(folder_ / kMasterFileName, master_);
        if (settings_) fuzz::writeFile(folder_ / kSettingsFileName, *settings_);
        return CheckingDialogs(console_, folder_);
    }

    Outcome outcome(const CheckingDialogs& dialogs) {
        if (!dialogs.chosen.empty()) output_ = dialogs.chosen;
        return {console_.str(), fuzz::readFile(folder_ / kSettingsFileName),
                output_.empty() ? std::string() : fuzz::readFile(output_)};
    }

    fuzz::RunFolder& folder_;
    std::string_view master_;
    std::optional<std::string_view> settings_;
    std::ostringstream console_;
    std::filesystem::path output_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t run = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\f');
    fuzz::RunFolder folder({std::begin(kProgramFileNames), std::end(kProgramFileNames)});
    std::optional<std::string_view> settings;
    if (split != std::string_view::npos) settings = input.substr(split + 1);
    Runs runs(folder, input.substr(0, split), settings);

    const int format = (run & 0x3F) % static_cast<int>(kOutputFormats.size());
    const bool save = (run & 0x40) != 0, flip = (run & 0x80) != 0;
    const Outcome first = runs.afterScan(format, save, flip);
    if (flip) return 0;
    if (std::optional<Outcome> beside = runs.besideScan(format, save); beside && *beside != first)
        fuzz::broken("a run beside the scan told or wrote otherwise than after it");
    return 0;
}
