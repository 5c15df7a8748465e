// The start-up scan of the master file on a thread of its own, for a run of the batch front
// end that reads the file a second time meanwhile: the scan is a fifth of such a run, and the
// filter pass needs of it only the entries the scan has listed by then.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Dialogs.h"
#include "engine/ScanProgress.h"
#include "model/ScanFindings.h"
#include "model/SelectionModel.h"

namespace kestrove {

class ScanBeside {
  public:
    // Starts the scan of masterFile with savedLines into model, whose lists must be as
    // clearLists() leaves them. Until finish(), the scan owns the lists, the clubs and the
    // home club choice: they are read only through progress().
    ScanBeside(SelectionModel& model, std::filesystem::path masterFile,
               const SavedLines& savedLines);
    ~ScanBeside();
    ScanBeside(const ScanBeside&) = delete;
    ScanBeside& operator=(const ScanBeside&) = delete;

    const ScanProgress& progress() const { return progress_; }

    // Waits for the scan's end, then tells through dialogs what a scan at start-up tells, and
    // keeps its findings in model.masterScan. False after a file error, told as the start-up
    // tells it.
    bool finish(Dialogs& dialogs);

  private:
    void scan();

    SelectionModel& model_;
    std::filesystem::path masterFile_;
    const SavedLines& savedLines_;
    ScanProgress progress_;
    // What the scan tells, held until finish(): the run must not tell anything before it.
    std::vector<std::string> messages_;
    std::optional<ScanFindings> findings_;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace kestrove
