// kestrove: the options window over the working folder, behind the welcome dialog.
#include <QApplication>
#include <QSettings>
#include <filesystem>
#include <iostream>

#include "base/PlatformFile.h"
#include "base/TemporaryFiles.h"
#include "ui/AboutBox.h"
#include "ui/CommandLine.h"
#include "ui/KestroveApplication.h"
#include "ui/KestroveTopForm.h"
#include "ui/ProgramIdentity.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"
#include "ui/WorkingFolder.h"

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts, so that they need no display.
    switch (kestrove::readCommandLine(kestrove::argumentsAfterProgram(argc, argv)).action) {
        case kestrove::CommandLine::Action::ShowHelp:
            std::cout << kestrove::kWindowUsage;
            return 0;
        case kestrove::CommandLine::Action::ShowVersion:
            std::cout << "kestrove " KESTROVE_VERSION "\n";
            return 0;
        default:
            break;
    }
    kestrove::TKestroveApplication application(argc, argv);
    kestrove::applyProgramIdentity(application);
    // Ended mid-write (the session closing, say), no temporary file is left beside an output.
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     kestrove::removeLiveTemporaryFiles);
    // Read again without the options Qt has taken for itself.
    const kestrove::CommandLine commandLine =
        kestrove::readCommandLine(kestrove::argumentsAfterProgram(argc, argv));
    if (commandLine.action == kestrove::CommandLine::Action::Refuse) {
        std::cerr << "kestrove: " << commandLine.problem << "\n\n" << kestrove::kWindowUsage;
        return kUsageError;
    }
    std::optional<std::filesystem::path> named;
    if (commandLine.folder) {
        named = kestrove::pathFromAnsi(*commandLine.folder);
        std::error_code error;
        if (!std::filesystem::is_directory(*named, error)) {
            std::cerr << "kestrove: " << *commandLine.folder << ": no such folder\n";
            return kUsageError;
        }
    }
    QSettings settings;
    std::optional<std::filesystem::path> folder =
        kestrove::chooseWorkingFolder(named, settings, kestrove::folderDialogs());
    // Cancelled: the program ends as a rejected disclaimer ends it.
    if (!folder) return 0;
    kestrove::TKestroveTopForm options(*folder);
    kestrove::addAboutBox(options, *folder);
    kestrove::TStartForm welcome;
    kestrove::centreOn(options, welcome);
    options.setWelcome(&welcome);
    // The first activation of the shown window starts up; closing it ends the program.
    options.show();
    return QApplication::exec();
}
