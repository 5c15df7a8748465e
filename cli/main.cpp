// kestrove-cli: a program start followed by OK, without windows.
#include <CLI/CLI.hpp>
#include <array>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/PlatformFile.h"
#include "base/TextFile.h"
#include "base/TextUtil.h"
#include "cli/Changes.h"
#include "cli/CheckReport.h"
#include "cli/ConsoleDialogs.h"
#include "cli/Listing.h"
#include "model/OutputFormats.h"
#include "run/MapRun.h"
#include "run/OwnFiles.h"
#include "run/RunSequence.h"
#include "run/StartUp.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// The output is written, whole but for records of the master file that could not be read,
// each named on standard error.
constexpr int kWrittenWithRecordsLeftOut = 3;

// The default format's keyword on the command line; the settings file stores none for it.
constexpr std::string_view kDefaultFormatKeyword = "TNP";

std::string_view commandLineKeyword(const kestrove::OutputFormatEntry& format) {
    return format.Keyword.empty() ? kDefaultFormatKeyword : format.Keyword;
}

// "0-4 or TNP, TNPGII, TNPSYM, OAIR, OAIRC": what -f takes, from the format table.
std::string formatChoices(std::string_view firstJoin, std::string_view lastJoin) {
    std::string text = "0-" + std::to_string(kestrove::kOutputFormats.size() - 1);
    text += firstJoin;
    for (std::size_t i = 0; i < kestrove::kOutputFormats.size(); ++i) {
        if (i > 0) text += i + 1 == kestrove::kOutputFormats.size() ? lastJoin : ", ";
        text += commandLineKeyword(kestrove::kOutputFormats[i]);
    }
    return text;
}

// A number of the table or a format keyword in any case.
std::optional<int> parseFormat(const std::string& text) {
    int number = 0;
    if (kestrove::parseInteger(text, number) && text.find(' ') == std::string::npos) {
        if (number >= 0 && number < static_cast<int>(kestrove::kOutputFormats.size()))
            return number;
        return std::nullopt;
    }
    for (const kestrove::OutputFormatEntry& format : kestrove::kOutputFormats) {
        if (kestrove::equalsIgnoreCase(text, commandLineKeyword(format))) return format.Id;
    }
    return std::nullopt;
}

struct Arguments {
    std::string folder = ".";
    std::string format;
    std::string output;
    bool list = false;
    bool saveSettings = false;
    bool overwriteMapping = false;
    bool check = false;
    std::string map;
    std::string geojson;
    std::string kml;
    std::string changes;
    std::string changesMap;
};

// The picture of what the run would write, through the safe writer; the count line on
// standard output and nothing else written.
int writeMap(kestrove::SelectionModel model, const std::filesystem::path& folder,
             const std::filesystem::path& target, kestrove::Dialogs& dialogs) {
    try {
        const kestrove::SvgMap map(std::move(model), folder);
        kestrove::TextWriter svg(target);
        map.paint(svg);
        svg.commit();
        std::cout << map.scene().countLine << '\n';
        return kSuccess;
    } catch (const kestrove::KestroveError& error) {
        dialogs.showError(error);
        return kFailure;
    }
}

// The status of a run that wrote its file, or of one that did not.
int statusOf(kestrove::RunResult result, const kestrove::ConsoleDialogs& dialogs,
             const kestrove::SelectionModel& model, const kestrove::RunReport& report) {
    // The output of a master file with tags out of step is written, as the window would,
    // but nobody reads the messages of a batch run: its status must tell.
    bool written = result == kestrove::RunResult::Written && !dialogs.anyError();
    if (!written || model.masterScan->any()) return kFailure;
    return report.leftOut > 0 ? kWrittenWithRecordsLeftOut : kSuccess;
}

// What changed from an older master to the folder's; the messages of a run on standard error.
int printChanges(const Arguments& arguments, const std::filesystem::path& folder) {
    std::optional<std::filesystem::path> map;
    if (!arguments.changesMap.empty()) map = kestrove::pathFromAnsi(arguments.changesMap);
    kestrove::ConsoleDialogs dialogs(std::cerr, folder, std::nullopt, false);
    return kestrove::printChanges(folder, kestrove::pathFromAnsi(arguments.changes), map, std::cout,
                                  dialogs);
}

int run(const Arguments& arguments, int format) {
    std::filesystem::path folder = kestrove::pathFromAnsi(arguments.folder);
    if (arguments.check) return kestrove::printFindings(std::cout, folder);
    if (!arguments.changes.empty()) return printChanges(arguments, folder);
    std::optional<std::filesystem::path> output, map;
    if (!arguments.output.empty()) output = kestrove::pathFromAnsi(arguments.output);
    if (!arguments.map.empty()) map = kestrove::pathFromAnsi(arguments.map);
    std::optional<std::filesystem::path> mapFile;
    kestrove::MapFile mapFileKind = kestrove::MapFile::GeoJson;
    if (!arguments.geojson.empty()) mapFile = kestrove::pathFromAnsi(arguments.geojson);
    if (!arguments.kml.empty()) {
        mapFile = kestrove::pathFromAnsi(arguments.kml);
        mapFileKind = kestrove::MapFile::Kml;
    }
    kestrove::ConsoleDialogs dialogs(std::cerr, folder, output, arguments.overwriteMapping);
    // Refused before anything is written, the settings file included.
    for (const std::optional<std::filesystem::path>& target : {output, map, mapFile}) {
        if (!target) continue;
        if (std::optional<kestrove::KestroveError> own =
                kestrove::ownFileRefusal(*target, folder)) {
            dialogs.showError(*own);
            return kFailure;
        }
    }
    kestrove::SelectionModel model;
    kestrove::SavedLines savedLines;
    const kestrove::SettingsRead settings =
        kestrove::LoadSettingsOnly(model, folder, dialogs, savedLines);
    if (settings == kestrove::SettingsRead::Not) return kFailure;
    // A run scans the master file while it writes the output, and tells what the scan found
    // first, as a start-up would.
    if (settings == kestrove::SettingsRead::Whole && !arguments.list && !map && !mapFile) {
        if (format >= 0) model.options.OutputFormat = format;
        kestrove::RunReport report;
        kestrove::RunResult result = kestrove::DoIt(
            model, folder, dialogs,
            {.saveSettings = arguments.saveSettings, .report = &report, .scanBeside = &savedLines});
        return statusOf(result, dialogs, model, report);
    }
    if (!kestrove::ScanAtStartUp(model, folder, dialogs, savedLines) ||
        settings != kestrove::SettingsRead::Whole)
        return kFailure;
    if (arguments.list) {
        // A file cut short lists only part of its groups: that is no listing of it.
        if (model.masterScan->noEndLine) return kFailure;
        kestrove::writeListing(std::cout, model);
        return kSuccess;
    }
    if (format >= 0) model.options.OutputFormat = format;
    // A master file cut short is no picture of what a run would write: a run writes nothing.
    if (map) {
        return model.masterScan->noEndLine ? kFailure
                                           : writeMap(std::move(model), folder, *map, dialogs);
    }
    kestrove::RunReport report;
    kestrove::RunResult result =
        kestrove::WriteMapFile(model, folder, *mapFile, mapFileKind, dialogs, {.report = &report});
    return statusOf(result, dialogs, model, report);
}

}  // namespace

int main(int argc, char** argv) {
    // What goes to standard output is the same bytes on every platform, LF line ends included.
    kestrove::useBinaryMode(stdout);
    CLI::App app{
        "Writes a filtered UK airspace file from KestroveDataSource.sua and the saved "
        "choices in Kestrove.ini, as the window's OK would.",
        "kestrove-cli"};
    Arguments arguments;
    app.add_option("-C", arguments.folder,
                   "Working folder holding KestroveDataSource.sua and the .ini files")
        ->option_text("DIR");
    app.add_option("-f", arguments.format,
                   "Output format: " + formatChoices(" or ", ", ") + " (any case)")
        ->option_text("FORMAT");
    app.add_option("-o", arguments.output, "Output file (default: the name the header proposes)")
        ->option_text("FILE");
    app.add_flag("--list", arguments.list, "List the caption, options and groups; write nothing");
    app.add_option("--map", arguments.map,
                   "Write a picture (SVG) of what the output would hold; write nothing else")
        ->option_text("FILE.svg");
    app.add_flag("--save-settings", arguments.saveSettings, "Rewrite Kestrove.ini, as OK does");
    // The picture is all that --map writes.
    app.get_option("--map")->excludes("-o", "--save-settings");
    app.add_flag("--overwrite-mapping", arguments.overwriteMapping,
                 "Answer Yes when asked to overwrite a faulty OAMapping.ini");
    app.add_flag("--check", arguments.check,
                 "Check the master file and the settings files for faults, each named at its "
                 "line; write nothing")
        ->excludes("--list", "--save-settings", "--overwrite-mapping", "-o", "-f", "--map");
    app.add_option("--changes", arguments.changes,
                   "Tell what changed from OLD_MASTER to the folder's master file, and which saved "
                   "choices no longer match; write nothing")
        ->option_text("OLD_MASTER")
        ->excludes("--check", "--list", "--save-settings", "--overwrite-mapping", "-o", "-f",
                   "--map");
    app.add_option("--changes-map", arguments.changesMap,
                   "With --changes: also write a picture (SVG) of the changes")
        ->option_text("FILE.svg")
        ->needs("--changes");
    // A map file is an action of its own, for the choices as they are, in any format.
    for (auto [option, target, what] :
         {std::tuple{"--geojson", &arguments.geojson, "GeoJSON (RFC 7946)"},
          std::tuple{"--kml", &arguments.kml, "KML"}}) {
        app.add_option(option, *target,
                       std::string("Write the airspaces the output would hold as ") + what +
                           "; write nothing else")
            ->option_text("FILE")
            ->excludes("--list", "--save-settings", "--overwrite-mapping", "-o", "-f", "--map",
                       "--check", "--changes");
    }
    app.get_option("--geojson")->excludes("--kml");
    app.footer(
        "Exit status: 0 written; 1 a file fault, a master file without its END line, or tags "
        "out of step (the output is still written); 2 a usage error; 3 written without records "
        "of the master file that could not be read, each named on standard error.");
    app.set_version_flag("--version", std::string("kestrove-cli ") + KESTROVE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        int code = app.exit(error);
        return code == 0 ? kSuccess : kUsageError;
    }
    int format = -1;
    if (!arguments.format.empty()) {
        std::optional<int> parsed = parseFormat(arguments.format);
        if (!parsed) {
            std::cerr << "-f: unknown output format '" << arguments.format << "' ("
                      << formatChoices(", ", " or ") << ")\n";
            return kUsageError;
        }
        format = *parsed;
    }
    try {
        return run(arguments, format);
    } catch (const std::bad_alloc&) {
        std::cerr << "kestrove-cli: " << kestrove::kOutOfMemoryMessage << std::endl;
        return kFailure;
    }
}
