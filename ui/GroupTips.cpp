#include "ui/GroupTips.h"

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "model/WindowRules.h"

namespace kestrove {
namespace {

struct GroupTip {
    std::string_view control;
    std::string_view text;
};

constexpr GroupTip kGroupTips[] = {
    {"RGUnlicenced",
     "Unlicensed airfields: enter their zones as Class D or Class G, or leave "
     "them out of the file."},
    {"RGMicrolight",
     "Microlight strips: enter their zones as Class D or Class G, or leave them "
     "out of the file."},
    {"IncHIRTAsCB",
     "High Intensity Radio Transmission Areas: radio fields strong enough to "
     "upset a glider's radio and instruments."},
    {"IncRTMsCB", "Tall radio masts, obstacles to keep clear of when low."},
    {"IncGVSsCB", "Gas venting sites, where gas may be vented upwards at high pressure."},
    {"IncMATZsCB",
     "Military Aerodrome Traffic Zones: crossing is allowed, but a call to the "
     "military airfield first is strongly advised."},
    {"RGATZs",
     "Aerodrome Traffic Zones of airfields in Class G airspace. 'Lift to Class D' "
     "enters them as Class D, so that a moving map warns of them as of controlled "
     "airspace."},
    {"RGILS",
     "ILS feathers: the approach paths drawn off the runways of airfields with an "
     "instrument landing system. Enter them like their ATZ, as Class G, or leave them "
     "out."},
    {"OutputFormatDE", "The file format your flight computer or moving map reads."},
    {"CLBWaveBox",
     "Wave boxes: airspace that can be opened for gliders to climb in wave, by "
     "arrangement with ATC. A Boundary adds thin slices round its box to help a "
     "moving map find the edge."},
    {"CLBLoA",
     "Letters of Agreement: local agreements that let gliders into parts of "
     "controlled airspace on set terms. Include only those you are briefed on."},
    {"HomeClubSelection",
     "Your home site is entered as TYPE OTHER, so a moving map does not "
     "keep warning of it while you climb away."},
    {"ExcludeGCCB", "Leaves every gliding site out of the file, to save space."},
    {"ExcludeAboveCB",
     "Leaves out blocks whose base is above 10,000 ft (FL110), out of reach "
     "of most flights, for a smaller file. Wave boxes are always kept."},
    {"OmitNorthOfDE", "Blocks north of this latitude are left out of the file."},
    {"OmitSouthOfDE", "Blocks south of this latitude are left out of the file."},
    {"CLBRAA",
     "Radio advisory areas: a call to the unit named is advised. Untick an area to "
     "leave it out of the file."},
};

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Each preset says the band it keeps, in the degrees the two lists show.
QString presetTip(const LatitudePreset& preset) {
    static const std::vector<std::string> north = northLatitudeItems();
    static const std::vector<std::string> south = southLatitudeItems();
    const std::string& from = south.at(static_cast<std::size_t>(preset.SouthPosition));
    const std::string& to = north.at(static_cast<std::size_t>(preset.NorthPosition));
    return QString::fromUtf8("Keeps the blocks between %1\u00b0N and %2\u00b0N.")
        .arg(text(from), text(to));
}

}  // namespace

void addGroupTips(QWidget& window) {
    for (const GroupTip& tip : kGroupTips) {
        if (auto* control = window.findChild<QWidget*>(text(tip.control)))
            control->setToolTip(text(tip.text));
    }
    for (const LatitudePreset& preset : kLatitudePresets) {
        if (auto* button = window.findChild<QWidget*>(text(preset.Name)))
            button->setToolTip(presetTip(preset));
    }
}

}  // namespace kestrove
