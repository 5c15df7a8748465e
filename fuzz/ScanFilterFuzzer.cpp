// The scan and the filter pass in every format, through the run sequence as the batch front
// end drives it. The input is a master file, then optionally a form feed and a settings file.
#include <cstddef>
#include <cstdint>
#include <sstream>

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

// The proposed name must never lead out of the working folder.
class CheckingDialogs : public ConsoleDialogs {
  public:
    CheckingDialogs(std::ostream& console, const std::filesystem::path& folder)
        : ConsoleDialogs(console, folder, std::nullopt, false), folder_(folder) {}

    // The program's own files and every output chosen so far.
    std::set<std::string> known{std::begin(kProgramFileNames), std::end(kProgramFileNames)};

    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposed) override {
        std::optional<std::filesystem::path> chosen = ConsoleDialogs::chooseSaveFile(proposed);
        if (chosen && chosen->parent_path() != folder_) fuzz::broken("output outside the folder");
        if (chosen) known.insert(chosen->filename().string());
        return chosen;
    }

  private:
    std::filesystem::path folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\f');
    const std::filesystem::path& folder = fuzz::freshFolder();
    fuzz::writeFile(folder / kMasterFileName, input.substr(0, split));
    if (split != std::string_view::npos)
        fuzz::writeFile(folder / kSettingsFileName, input.substr(split + 1));

    std::ostringstream console;
    CheckingDialogs dialogs(console, folder);
    SelectionModel model;
    if (!LoadChoices(model, folder, dialogs)) return 0;
    // Inputs of odd length take the other side of every choice.
    if (size % 2 == 1) flipChoices(model);
    for (const OutputFormatEntry& format : kOutputFormats) {
        SelectionModel run = model;
        run.options.OutputFormat = format.Id;
        DoIt(run, folder, dialogs, {.saveSettings = format.Id == kTnpFormat.Id});
        fuzz::expectOnlyFiles(folder, dialogs.known);
    }
    return 0;
}
