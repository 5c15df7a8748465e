/*
 * Sets the tooltips of the options window by looking up its child widgets by object name. Three
 * sources are worked through in turn: the rows of the tag table, the fixed texts below, and the
 * latitude presets, whose texts are put together from the two latitude lists. Where two sources
 * name one control, the later tooltip replaces the earlier, and a name without a widget is passed
 * over. The controls must therefore exist and carry their names before the call.
 */
#include "ui/GroupTips.h"

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "model/WindowRules.h"
#include "tnp/FilterTags.h"

namespace kestrove {
namespace {

struct GroupTip {
    std::string_view control;
    std::string_view text;
};

constexpr GroupTip kGroupTips[] = {
    {"OutputFormatDE", "The file format your flight computer or moving map reads."},
    {"HomeClubSelection",
     "Your home site is entered as TYPE OTHER, so a moving map does not "
     "keep warning of it while you climb away."},
    {"ExcludeAboveCB",
     "Leaves out blocks whose base is above 10,000 ft (FL110), out of reach "
     "of most flights, for a smaller file. Wave boxes are always kept."},
    {"OmitNorthOfDE", "Blocks north of this latitude are left out of the file."},
    {"OmitSouthOfDE", "Blocks south of this latitude are left out of the file."},
};

QString text(std::string_view utf8) {
    // The length goes along because a string_view need not end in a zero.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Each preset says the band it keeps, in the degrees the two lists show.
QString presetTip(const LatitudePreset& preset) {
    static const std::vector<std::string> north = northLatitudeItems();
    static const std::vector<std::string> south = southLatitudeItems();
    // The south list gives the lower edge of the band and the north list the upper one; at()
    // throws on a position outside its list instead of reading past the end.
    const std::string& from = south.at(static_cast<std::size_t>(preset.SouthPosition));
    const std::string& to = north.at(static_cast<std::size_t>(preset.NorthPosition));
    return QString::fromUtf8("Keeps the blocks between %1\u00b0N and %2\u00b0N.")
        .arg(text(from), text(to));
}

}  // namespace

void addGroupTips(QWidget& window) {
    // The groups the master file's tags mark say what they are in the tag table.
    for (const TagRow& row : tag::kRows) {
        if (row.Control.empty() || row.Tooltip.empty()) continue;
        if (auto* control = window.findChild<QWidget*>(text(row.Control)))
            control->setToolTip(text(row.Tooltip));
    }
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
