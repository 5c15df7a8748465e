// The GUI tests share one QApplication on the offscreen platform unless told otherwise. Its
// screen is a 1366 x 768 laptop; --text-percent=125 or 150 enlarges the text as a pilot's
// display settings do, and --screen=tiny puts the windows on a screen too small for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QSettings>
#include <QTemporaryDir>
#include <string_view>

#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#endif

namespace {

constexpr std::string_view kTextPercent = "--text-percent=";
constexpr std::string_view kScreen = "--screen=";

void chooseScreen(int argc, char** argv) {
    std::string screen = "laptop";
    int percent = 100;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with(kTextPercent))
            percent = std::stoi(std::string(argument.substr(kTextPercent.size())));
        if (argument.starts_with(kScreen)) screen = std::string(argument.substr(kScreen.size()));
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KESTROVE_UI_SCREENS "/" +
                                       QByteArray::fromStdString(screen) + "-screen.json");
    }
    if (percent != 100) qputenv("QT_FONT_DPI", QByteArray::number(96 * percent / 100));
}

// Qt's Windows platform gives a program Windows' message font; the offscreen platform there
// knows no font of the system and falls back to a face of the fonts folder, under Wine a
// bitmap Courier that claims an average width of 1260 pixels, so that every label that wraps
// its text asks for a window wider than the screen. The tests give the program what Windows
// gives it.
void useTheSystemFont() {
#ifdef _WIN32
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) return;
    const LOGFONTW& message = metrics.lfMessageFont;
    QFont font(QString::fromWCharArray(message.lfFaceName));
    font.setPointSizeF(std::abs(message.lfHeight) * 72.0 / 96);
    QApplication::setFont(font);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    chooseScreen(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrove");
    QApplication::setOrganizationName("Kestrove");
    useTheSystemFont();
    // What the program keeps per user goes to a folder of this run, not the user's own: on
    // Windows too, where it would go to the registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QTemporaryDir userSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettings.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(userSettings.path() + "/data"));
    // A closed main window must not end the tests that follow: a quit would make every
    // later modal loop return at once.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
