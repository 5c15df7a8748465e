// kestrove: the options window over the working directory, behind the welcome dialog.
#include <QApplication>
#include <filesystem>

#include "base/TemporaryFiles.h"
#include "ui/KestroveTopForm.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrove");
    // Ended mid-write (the session closing, say), no temporary file is left beside an output.
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     kestrove::removeLiveTemporaryFiles);
    kestrove::TKestroveTopForm options(std::filesystem::current_path());
    kestrove::TStartForm welcome;
    kestrove::centreOn(options, welcome);
    options.setWelcome(&welcome);
    // The first activation of the shown window starts up; closing it ends the program.
    options.show();
    return QApplication::exec();
}
