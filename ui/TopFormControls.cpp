// The options window as designed: every control with its name, text and place.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "model/WindowRules.h"
#include "tnp/FilterTags.h"
#include "ui/ButtonPictures.h"
#include "ui/CheckList.h"
#include "ui/Controls.h"
#include "ui/DesignLayout.h"
#include "ui/Fonts.h"
#include "ui/GroupTips.h"
#include "ui/KestroveTopForm.h"
#include "ui/PageControl.h"
#include "ui/ProgramIdentity.h"
#include "ui/RadioGroup.h"

namespace kestrove {
namespace {

// An item's index here is the position that RadioGroup reports for it, so 0 is Class D, 1 is Class
// G and 2 is removal. Both groups built from this list share that numbering: a choice inserted or
// moved here changes what a stored or compared position means in each of them.
const QStringList kEntryChoices{"Enter as Class D", "Enter as Class G", "Remove from File"};

// The parent owns the group and deletes it. The group places its own buttons from its size, column
// count and font, so a caller gives only the outer frame.
RadioGroup* addRadioGroup(QWidget* parent, const char* name, const QString& caption,
                          const QStringList& items, int columns, const QRect& place) {
    auto* group = new RadioGroup(caption, items, columns, parent);
    // The object name is a lookup key for findChild, separate from the caption the user reads.
    group->setObjectName(name);
    group->setGeometry(place);
    return group;
}

// The lists grow with the window.
CheckList* addCheckList(QWidget* parent, const char* name, const QRect& place) {
    auto* list = new CheckList(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    anchor(*list, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    return list;
}

// A note above or below a list widens with it and keeps to its side of the list.
template <typename Control>
Control* spanning(Control* note, Qt::Edge side) {
    // Left and right together make the note stretch; side is the one vertical edge it holds to.
    // The control comes back with its own type, so a caller can go on to set label properties on
    // it.
    anchor(*note, Qt::LeftEdge | Qt::RightEdge | side);
    return note;
}

// A button of the row below the pages, with its picture; the row stays under the middle of
// the pages as the window grows.
QPushButton* addRowButton(QWidget* parent, const char* name, const QString& caption,
                          const QIcon& picture, const QRect& place) {
    QPushButton* button = addButton(parent, name, caption, place);
    button->setIcon(picture);
    button->setIconSize(QSize(kButtonPictureSize, kButtonPictureSize));
    // Neither the left nor the right edge is named, which is what leaves the row free to stay
    // centred.
    anchor(*button, Qt::BottomEdge);
    return button;
}

QString text(std::string_view ascii) {
    // The length is passed because a string_view need not end in a null. Each byte becomes one
    // character, so a UTF-8 sequence in these texts would come out as several wrong ones.
    return QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
}

// Each piece of the caption on a line of its own, so that the bar reads downwards.
QString uprightCaption(std::string_view caption) {
    // A caption "One Two" becomes two lines. Two spaces in a row would leave an empty line between
    // them.
    return text(caption).replace(' ', '\n');
}

}  // namespace

// Builds the pages, then the button row, and only then the tab order, because setTabOrders reads
// the control pointers and the preset list that the builders fill. Called any earlier, it would
// link controls that do not exist yet.
void TKestroveTopForm::buildControls() {
    setObjectName("KestroveTopForm");
    setWindowTitle("UK Kestrove");
    setWindowIcon(programIcon());
    // Children inherit this font unless they set their own, as the warning on the agreements page
    // does.
    setFont(baseFont(11));

    PageControl1 = new PageControl(canvas());
    // The screenshot tool finds the tab control by this string, so a new name has to be changed
    // there too.
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(16, 16, 345, 401);
    anchor(*PageControl1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    buildFixedSectors(PageControl1->addPage("TSFixedSectors", "Fixed Sectors"));
    buildWaveBoxes(PageControl1->addPage("TSWaveBoxes", "Wave Boxes"));
    buildLoAs(PageControl1->addPage("TSLoAs", "Letters of Agreement"));
    buildHomeClub(PageControl1->addPage("TSHomeClub", "Gliding Clubs"));
    buildSpatial(PageControl1->addPage("TSSpatial", "Spatial Options"));
    buildRAAs(PageControl1->addPage("TSRAASection", "Radio Advisory"));

    buildButtonRow();
    setTabOrders();
    addGroupTips(*this);
    // The design leaves 12 pixels right of the pages, which end at 16 + 345 = 361, and 3 below the
    // button row, which ends at 432 + 25 = 457.
    takeDesign({373, 460});
}

// The map's button stands right of Cancel, under the right edge of the pages.
void TKestroveTopForm::buildButtonRow() {
    OKButton = addRowButton(canvas(), "OKButton", "OK", tickPicture(), {56, 432, 75, 25});
    OKButton->setDefault(true);
    CancelButton =
        addRowButton(canvas(), "CancelButton", "Cancel", crossPicture(), {200, 432, 75, 25});
    // An empty icon draws nothing, so this button shows its text alone. The ampersand makes M its
    // shortcut letter, and 286 + 75 = 361 is the right edge of the pages.
    MapButton = addRowButton(canvas(), "MapButton", "&Map", QIcon(), {286, 432, 75, 25});
    MapButton->setToolTip("Show a map of what the output will hold");
}

void TKestroveTopForm::buildFixedSectors(QWidget* page) {
    // The groups of the master file's tags are named as the tag table names them.
    auto label = [](Tag kind) { return text(tagRow(kind).Label); };
    RGUnlicenced = addRadioGroup(page, "RGUnlicenced", label(Tag::UnlicensedStart), kEntryChoices,
                                 1, {24, 16, 145, 113});
    RGMicrolight = addRadioGroup(page, "RGMicrolight", label(Tag::MicrolightsStart), kEntryChoices,
                                 1, {176, 16, 145, 113});
    IncHIRTAsCB = addCheckBox(page, "IncHIRTAsCB", label(Tag::HIRTAsStart), {32, 152, 97, 17});
    IncRTMsCB = addCheckBox(page, "IncRTMsCB", label(Tag::RadioMastsStart), {32, 176, 129, 17});
    IncGVSsCB = addCheckBox(page, "IncGVSsCB", label(Tag::GasVentsStart), {176, 152, 121, 17});
    IncMATZsCB = addCheckBox(page, "IncMATZsCB", label(Tag::MATZsStart), {176, 176, 97, 17});
    // Two items in two columns give one row, (2 + 2 - 1) / 2 = 1, so the choices stand side by
    // side, each (233 - 10) / 2 = 111 pixels wide.
    RGATZs = addRadioGroup(page, "RGATZs", label(Tag::ATZsStart), {"As AIP", "Lift to Class D"}, 2,
                           {8, 248, 233, 41});
    RGILS = addRadioGroup(page, "RGILS", label(Tag::Feathers), {"As ATZ", "Class G", "Omit"}, 1,
                          {248, 248, 81, 97});
    addLabel(page, "OPFormatLbl", "Output Format", {8, 296, 67, 13});
    // The screenshot tool looks this control up by name and switches formats by index, 0 and then
    // 1, so both the name and the order of the formats matter to it.
    OutputFormatDE = addDropDown(page, "OutputFormatDE", {8, 320, 233, 21});
}

void TKestroveTopForm::buildWaveBoxes(QWidget* page) {
    CLBWaveBox = addCheckList(page, "CLBWaveBox", {24, 16, 265, 273});
    // The list ends at 16 + 273 = 289 and the note starts at 304. Held to the bottom edge, the
    // note moves down as the list grows and keeps that gap.
    spanning(addLabel(page, "Label1",
                      "Select those wave boxes you want included.  'Boundaries' adds thin slices "
                      "around the boxes to aid edge detection.",
                      {64, 304, 188, 39}, LabelLayout::Centred),
             Qt::BottomEdge);
}

void TKestroveTopForm::buildLoAs(QWidget* page) {
    spanning(addLabel(page, "Label2",
                      "Select those 'LoAs' that you want included.  Selecting an LoA subdivides "
                      "the sectors affected into blocks inside or outside the LoA.",
                      {40, 8, 256, 39}, LabelLayout::Centred),
             Qt::TopEdge);
    CLBLoA = addCheckList(page, "CLBLoA", {32, 56, 273, 249});
    // The larger font is set on the label that spanning hands back.
    spanning(addLabel(page, "Label12", "You MUST have a local briefing for any LoA you include.",
                      {56, 312, 225, 40}, LabelLayout::Centred),
             Qt::BottomEdge)
        ->setFont(baseFont(16));
}

void TKestroveTopForm::buildHomeClub(QWidget* page) {
    addLabel(page, "Label6", "Home Club Selection", {32, 8, 99, 13});
    addLabel(page, "Label3",
             "To prevent you getting persistent warnings when trying to scrape away from your "
             "home gliding club, select it here :",
             {50, 24, 207, 39}, LabelLayout::Centred);
    HomeClubSelection = addDropDown(page, "HomeClubSelection", {50, 72, 209, 21});
    addLabel(page, "Label4",
             "It will be given a TNP TYPE of OTHER (all other clubs will be given a TYPE of "
             "GSEC)",
             {50, 104, 204, 26}, LabelLayout::Centred);
    addLabel(page, "Label5",
             "NOTE : This has potentially nil effect in the OpenAir output mode as it depends "
             "on your TNP to OA mapping set-up",
             {50, 136, 207, 39}, LabelLayout::Centred);
    addLabel(page, "Label7", "Gliding Site removal", {32, 208, 93, 13});
    addLabel(page, "Label8",
             "Where the final file size is an issue (e.g. Glide Navigator II) it may be "
             "necessary to remove gliding sites to save space.",
             {50, 240, 196, 39}, LabelLayout::Centred);
    ExcludeGCCB = addCheckBox(page, "ExcludeGCCB", "Exclude Gliding Clubs", {56, 296, 161, 17});
}

void TKestroveTopForm::buildSpatial(QWidget* page) {
    ExcludeAboveCB = addCheckBox(page, "ExcludeAboveCB",
                                 "Omit blocks with BASE above 10,000ASL (FL110) - exc. Wave Boxes",
                                 {40, 24, 225, 41}, CaptionLayout::Wrapped);
    // The panel is the parent of the latitude controls, so their places count from its corner: the
    // drop-down at 200, 16 stands at 224, 88 on the page.
    auto* panel = new QFrame(page);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(24, 72, 297, 257);
    addLabel(panel, "Label9", "Omit blocks North Of Lat.", {56, 20, 119, 13});
    OmitNorthOfDE = addDropDown(panel, "OmitNorthOfDE", {200, 16, 57, 21});
    addLabel(panel, "Label10", "Omit blocks South Of Lat.", {56, 48, 121, 13});
    OmitSouthOfDE = addDropDown(panel, "OmitSouthOfDE", {200, 44, 57, 21});
    addLabel(panel, "Label11", "Presets - include", {72, 72, 78, 13});
    // Each row of the preset table yields one button, placed within the panel by the row's own
    // numbers. The buttons are appended in table order, so an index into presetButtons_ matches
    // the row, and a new row also gains its place in the tab chain.
    for (const LatitudePreset& preset : kLatitudePresets) {
        presetButtons_.append(addButton(panel, text(preset.Name), uprightCaption(preset.Caption),
                                        {preset.Left, preset.Top, preset.Width, preset.Height}));
    }
}

void TKestroveTopForm::buildRAAs(QWidget* page) {
    spanning(addLabel(page, "Label13",
                      "These are not necessarily Controlled airspace, but may be marked as such "
                      "to aid alerts from moving maps.",
                      {40, 16, 257, 26}, LabelLayout::Centred),
             Qt::TopEdge);
    CLBRAA = addCheckList(page, "CLBRAA", {32, 56, 273, 249});
}

// One chain through the whole window: the tab control, the controls of each page in the
// page's own order, then OK and Cancel. Qt skips the pages that are not in front.
void TKestroveTopForm::setTabOrders() {
    QList<QWidget*> chain{PageControl1};
    auto radios = [&chain](RadioGroup* group) {
        // All of a group's buttons join the chain, though only the chosen one takes Tab focus. The
        // choice can move at run time, and whichever button then becomes the stop already has its
        // place.
        for (QWidget* button : group->buttons()) chain.append(button);
    };
    // This list decides the order, not the places on the page: Microlight comes before Unlicenced
    // although it stands to its right, and the output format comes before the check boxes above
    // it.
    radios(RGMicrolight);
    radios(RGUnlicenced);
    radios(RGATZs);
    radios(RGILS);
    chain << OutputFormatDE << IncHIRTAsCB << IncRTMsCB << IncGVSsCB << IncMATZsCB;
    chain << CLBWaveBox << CLBLoA << HomeClubSelection << ExcludeGCCB;
    chain << ExcludeAboveCB << OmitNorthOfDE << OmitSouthOfDE;
    for (QPushButton* preset : presetButtons_) chain << preset;
    chain << CLBRAA << OKButton << CancelButton << MapButton;
    // Each call puts the second widget straight after the first, so the pairs must be linked from
    // front to back. Starting at 1 gives the first pair, the tab control and the first Microlight
    // button.
    for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace kestrove
