#include "run/ScanBeside.h"

#include <system_error>
#include <utility>

#include "engine/ScanSource.h"

namespace kestrove {
namespace {

// The scan only ever shows messages; it asks nothing, and its errors are thrown.
class HeldMessages : public SilentDialogs {
  public:
    explicit HeldMessages(std::vector<std::string>& messages) : messages_(messages) {}
    void showMessage(const std::string& text) override { messages_.push_back(text); }

  private:
    std::vector<std::string>& messages_;
};

}  // namespace

ScanBeside::ScanBeside(SelectionModel& model, std::filesystem::path masterFile,
                       const SavedLines& savedLines)
    : model_(model), masterFile_(std::move(masterFile)), savedLines_(savedLines), progress_(model) {
    try {
        thread_ = std::thread(&ScanBeside::scan, this);
    } catch (const std::system_error&) {
        // No thread to be had: the scan before the run, as at any start-up.
        scan();
    }
}

ScanBeside::~ScanBeside() {
    if (thread_.joinable()) thread_.join();
}

void ScanBeside::scan() {
    HeldMessages held(messages_);
    try {
        findings_ = ScanSource(masterFile_, savedLines_, model_, held, nullptr, &progress_);
    } catch (...) {
        error_ = std::current_exception();
    }
    progress_.finish();
}

bool ScanBeside::finish(Dialogs& dialogs) {
    if (thread_.joinable()) thread_.join();
    for (const std::string& message : messages_) dialogs.showMessage(message);
    if (error_) {
        try {
            std::rethrow_exception(error_);
        } catch (const KestroveError& error) {
            dialogs.showError(error);
            return false;
        }
    }
    model_.masterScan = findings_;
    return true;
}

}  // namespace kestrove
