// The scan and the filter pass through the run sequence as the batch front end drives it, in
// one format an input. The first byte chooses the run: the format (its low bits), whether the
// settings are saved (0x40) and whether every choice is turned over (0x80). Then comes a
// master file and, after a form feed, optionally a settings file.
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

// The proposed name must never lead out of the working folder; the file it names may stay.
class CheckingDialogs : public ConsoleDialogs {
  public:
    CheckingDialogs(std::ostream& console, fuzz::RunFolder& folder)
        : ConsoleDialogs(console, folder.path(), std::nullopt, false), folder_(folder) {}

    std::optional<std::filesystem::path> chooseSaveFile(const std::string& proposed) override {
        std::optional<std::filesystem::path> chosen = ConsoleDialogs::chooseSaveFile(proposed);
        if (chosen && chosen->parent_path() != folder_.path())
            fuzz::broken("output outside the folder");
        if (chosen) folder_.allow(chosen->filename().string());
        return chosen;
    }

  private:
    fuzz::RunFolder& folder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t run = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = input.find('\f');
    fuzz::RunFolder folder({std::begin(kProgramFileNames), std::end(kProgramFileNames)});
    fuzz::writeFile(folder / kMasterFileName, input.substr(0, split));
    if (split != std::string_view::npos)
        fuzz::writeFile(folder / kSettingsFileName, input.substr(split + 1));

    std::ostringstream console;
    CheckingDialogs dialogs(console, folder);
    SelectionModel model;
    if (!LoadChoices(model, folder.path(), dialogs)) return 0;
    if ((run & 0x80) != 0) flipChoices(model);
    model.options.OutputFormat = (run & 0x3F) % static_cast<int>(kOutputFormats.size());
    DoIt(model, folder.path(), dialogs, {.saveSettings = (run & 0x40) != 0});
    return 0;
}
