/*
 * Lays out a dialog of fixed texts and a framed group with two buttons, and turns every way of
 * leaving it into one of two result codes. The constructor builds the texts, then the group, then
 * takes the design size, and only after that creates the native window and places it. Both button
 * pointers are filled while the group is built, which has to come before the first showing, since
 * the show handler uses one of them.
 */
#include "ui/Welcome.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/ButtonPictures.h"
#include "ui/Controls.h"
#include "ui/DesignLayout.h"
#include "ui/Fonts.h"
#include "ui/ProgramIdentity.h"
#include "ui/ScreenFit.h"

namespace kestrove {
namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place,
              const QFont& font, LabelLayout layout = LabelLayout::Centred) {
    QLabel* label = addLabel(parent, name, text, place, layout);
    label->setFont(font);
    anchor(*label, Qt::TopEdge);
    return label;
}

QPushButton* pictureButton(QWidget* parent, const QString& name, const QString& text,
                           const QIcon& picture, const QRect& place) {
    QPushButton* button = addButton(parent, name, text, place);
    button->setIcon(picture);
    button->setIconSize(QSize(kButtonPictureSize, kButtonPictureSize));
    return button;
}

}  // namespace

TStartForm::TStartForm(QWidget* parent) : DesignedWindow(parent) {
    setObjectName("StartForm");
    setWindowTitle("Welcome");
    setWindowIcon(programIcon());
    // Set ahead of the children, which inherit it; the labels and the group box then choose sizes
    // of their own.
    setFont(baseFont(11));
    buildTexts();
    buildCaveat();
    takeDesign({464, 584});
    // Created now, so that its frame is known and the position is that of the frame.
    create();
    move(kDesignPosition);
    // At 317, 92 the 464 by 584 design reaches 781 across and 676 down before the frame is
    // counted, so a smaller screen needs the correction.
    keepOnScreen(*this);
}

void TStartForm::buildTexts() {
    // Joined at compile time, so KESTROVE_VERSION has to be a string literal.
    label(canvas(), "Label4", QStringLiteral("Kestrove Program. Version " KESTROVE_VERSION),
          {103, 16, 274, 24}, baseFont(19));
    label(canvas(), "Label5",
          "This program will output a UK Airspace file in SUA(tnp)  or OpenAir format.",
          {40, 48, 390, 40}, baseFont(16));
    label(canvas(), "Label6",
          "The structure is predominately geared towards glider pilots in the mainland UK. "
          "There are menu options to allow the user to customise the resulting file for their "
          "own needs.",
          {16, 96, 434, 60}, baseFont(16));
    label(canvas(), "Label3",
          "The source data is based upon the UK AIPs and is embedded in the program.  The "
          "default filename for the output file reflects the amendment date.",
          {40, 168, 392, 60}, baseFont(16));
    label(canvas(), "StaticText4", "Commercial Use Prohibited.", {24, 248, 199, 24}, baseFont(16),
          LabelLayout::OneLine);
}

void TStartForm::buildCaveat() {
    auto* caveat = new QGroupBox("Caveat", canvas());
    caveat->setObjectName("Caveat");
    anchor(*caveat, Qt::TopEdge);
    caveat->setGeometry(53, 338, 377, 231);
    caveat->setFont(baseFont(13));
    // From here on places count from the group's corner, not the canvas's: 16, 32 here is 69, 370
    // there.
    label(caveat, "Label1",
          "This program and its resulting output is provided free of charge with no warranties "
          "expressed or implied.",
          {16, 32, 332, 69}, narrowFont(19));
    label(caveat, "Label2", "THE USE OF THIS DATA IS ENTIRELY AT YOUR OWN DISCRETION",
          {16, 112, 339, 46}, narrowFont(19));
    AcceptButton =
        pictureButton(caveat, "AcceptButton", "Accept", tickPicture(), {48, 176, 89, 33});
    RejectButton =
        pictureButton(caveat, "RejectButton", "Reject", crossPicture(), {256, 176, 83, 33});
    // Reject is the default: Enter rejects unless the focus is on Accept, which presses it.
    RejectButton->setDefault(true);
    AcceptButton->setAutoDefault(true);
    setTabOrder(AcceptButton, RejectButton);
    // kRejected is 2, not the 0 of QDialog::Rejected, so code that looks at the result must
    // compare it with this class's constants; for 2, Qt emits finished() but not rejected().
    connect(AcceptButton, &QPushButton::clicked, this, [this] { done(kAccepted); });
    connect(RejectButton, &QPushButton::clicked, this, [this] { done(kRejected); });
}

// The base version would end with 0, which is neither of the results this class declares.
void TStartForm::reject() {
    done(kRejected);
}

// Accept has the focus at every showing; without it the dialog would hand the focus to its
// default button, Reject.
void TStartForm::showEvent(QShowEvent* event) {
    AcceptButton->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

}  // namespace kestrove
