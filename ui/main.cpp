// kestrove: the options window over the working directory, behind the welcome dialog.
#include <QApplication>
#include <filesystem>

#include "ui/KestroveTopForm.h"
#include "ui/Welcome.h"
#include "ui/WindowPlacement.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrove");
    kestrove::TKestroveTopForm options(std::filesystem::current_path());
    kestrove::TStartForm welcome;
    kestrove::centreOn(options, welcome);
    options.setWelcome(&welcome);
    // The first activation of the shown window starts up; closing it ends the program.
    options.show();
    return QApplication::exec();
}
