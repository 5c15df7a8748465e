/*
 * Compares another master file with the one in the working folder and shows the outcome as a list
 * beside a map. Both ways to start a comparison lead to compareWith, which runs the report, builds
 * the scene from it and refills the list; setOpen then swaps the panel with its offer button. The
 * rows and the scene know a change by its address, so run_, scene_ and rows_ have to be replaced
 * together.
 */
#include "ui/ChangesPanel.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <system_error>

#include "base/FileNames.h"
#include "changes/KeptMaster.h"
#include "ui/AnsiText.h"
#include "ui/KeptMasters.h"
#include "ui/MapView.h"
#include "ui/QtDialogs.h"

namespace kestrove {
namespace {

// Holds a change row's index into rows_. Rows made by addRow leave it unset, which is how
// showChange tells them apart.
constexpr int kChangeRole = Qt::UserRole;

// What a comparison tells besides its report, in the words of a run, for the list.
class CollectedDialogs : public Dialogs {
  public:
    // A carriage return separates the lines of a message, and each becomes a row of its own.
    void showMessage(const std::string& text) override {
        for (const QString& line : fromAnsi(text).split('\r')) lines.push_back(line);
    }
    // A comparison puts no question to the user: the answer is no, and below no file is chosen.
    bool askYesNo(const std::string&) override { return false; }
    std::optional<std::filesystem::path> chooseSaveFile(const std::string&) override {
        return std::nullopt;
    }
    void showError(const KestroveError& error) override { lines.push_back(errorText(error)); }

    std::vector<QString> lines;
};

std::optional<std::filesystem::path> chooseWithDialog(QWidget* parent) {
    const QString file =
        QFileDialog::getOpenFileName(parent, "Compare with which master file?", QString(),
                                     "Master files (*.sua);;All files (*)");
    // A cancelled dialog gives an empty name.
    if (file.isEmpty()) return std::nullopt;
    return pathFromQString(file);
}

void addRow(QListWidget* list, const QString& text, bool heading) {
    auto* item = new QListWidgetItem(text, list);
    // Enabled but not selectable, so the row is not greyed and yet cannot be picked as a change
    // can.
    item->setFlags(Qt::ItemIsEnabled);
    if (heading) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
    }
}

}  // namespace

ChangesPanel::ChangesPanel(std::filesystem::path workingDir, QWidget* parent)
    : QWidget(parent),
      workingDir_(std::move(workingDir)),
      choose_([this] { return chooseWithDialog(this); }) {
    setObjectName("ChangesPanel");
    // A child of the parent, not of the panel: the panel starts hidden and would hide the button
    // with it.
    offer_ = new QPushButton(parent);
    offer_->setObjectName("ChangesOfferButton");
    std::string keptAmendment;
    const std::filesystem::path kept = keptMasterFile(workingDir_);
    std::error_code missing;
    try {
        // With the error code a missing file gives false instead of an exception, and the button
        // then offers a free choice.
        if (std::filesystem::is_regular_file(kept, missing)) {
            keptAmendment = changes::amendmentOf(kept);
            // kept_ is set last, so if either amendment cannot be read it stays empty and the text
            // below does not use keptAmendment.
            if (keptAmendment != changes::amendmentOf(workingDir_ / kMasterFileName)) kept_ = kept;
        }
    } catch (const KestroveError&) {
        // A master that cannot be read is told when it is compared, not before.
    }
    offer_->setText(kept_ ? "Changes since amendment " + fromAnsi(keptAmendment)
                          : QString("Compare masters..."));
    offer_->setToolTip(kept_ ? "What changed since the master file the last output was made from"
                             : "What changed from another master file to this folder's");

    title_ = new QLabel(this);
    title_->setObjectName("ChangesTitle");
    title_->setWordWrap(true);
    compare_ = new QPushButton("Compare with another master...", this);
    compare_->setObjectName("ChangesCompareButton");
    back_ = new QPushButton("Back to the map of the output", this);
    back_->setObjectName("ChangesBackButton");
    list_ = new QListWidget(this);
    list_->setObjectName("ChangesList");
    view_ = new MapView(this);
    view_->setObjectName("ChangesView");
    status_ = new QLabel(this);
    status_->setObjectName("ChangesStatus");

    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(list_);
    split->addWidget(view_);
    split->setStretchFactor(1, 1);
    // The lines of the report are long: the list takes two fifths of the room to begin with.
    split->setSizes({2, 3});
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(compare_);
    buttons->addWidget(back_);
    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addWidget(status_);

    connect(offer_, &QPushButton::clicked, this, &ChangesPanel::offerClicked);
    connect(compare_, &QPushButton::clicked, this, &ChangesPanel::compareClicked);
    connect(back_, &QPushButton::clicked, this, [this] { setOpen(false); });
    connect(list_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { showChange(item); });
    connect(view_, &MapView::hovered, status_, &QLabel::setText);
    // Hidden directly and not through setOpen, so no openChanged is emitted during construction.
    hide();
}

ChangesPanel::~ChangesPanel() = default;

void ChangesPanel::setMasterChooser(std::function<std::optional<std::filesystem::path>()> choose) {
    choose_ = std::move(choose);
}

void ChangesPanel::offerClicked() {
    if (!kept_) {
        compareClicked();
        return;
    }
    compareWith(*kept_);
    setOpen(true);
}

void ChangesPanel::compareClicked() {
    // A cancelled choice leaves the panel and the comparison it shows as they were.
    if (std::optional<std::filesystem::path> chosen = choose_()) {
        compareWith(*chosen);
        setOpen(true);
    }
}

// Keeps the offer button visible exactly when the panel is closed, and tells the map window
// through the signal.
void ChangesPanel::setOpen(bool open) {
    setVisible(open);
    offer_->setVisible(!open);
    emit openChanged(open);
}

void ChangesPanel::compareWith(const std::filesystem::path& oldMaster) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CollectedDialogs told;
    // Cleared before the run, so that a comparison that cannot be made leaves no scene of the one
    // before it.
    scene_.reset();
    run_ = RunChangeReport(oldMaster, workingDir_, told);
    if (run_)
        scene_ = std::make_shared<const changes::ChangeScene>(
            changes::buildChangeScene(run_->old, run_->now, run_->report));
    QApplication::restoreOverrideCursor();
    fill(told.lines);
    // The pointer leads to the inner scene but shares ownership of the whole ChangeScene, so the
    // view can hold on to it after scene_ is reset. Without a comparison the view gets null.
    view_->setScene(scene_ ? std::shared_ptr<const Scene>(scene_, &scene_->scene) : nullptr);
    view_->fit();
}

// The saved choices first, then what the comparison told, then the changes block by block.
void ChangesPanel::fill(const std::vector<QString>& messages) {
    list_->clear();
    rows_.clear();
    // Without a report the messages are all there is to show, and rows_ stays empty.
    if (!run_) {
        title_->setText("No comparison could be made:");
        for (const QString& message : messages) addRow(list_, message, false);
        return;
    }
    QStringList title;
    std::vector<changes::ReportLine> lines = run_->lines();
    for (const changes::ReportLine& line : lines) {
        // Takes the first Title line only, and every Counts line; each gets its own line in the
        // label.
        if (line.part == changes::LinePart::Title && title.isEmpty()) title << fromAnsi(line.text);
        if (line.part == changes::LinePart::Counts) title << fromAnsi(line.text);
    }
    title_->setText(title.join('\n'));
    // Adds the lines of the wanted parts in the report's order. It runs twice so that the messages
    // can go in between, and rows_ grows on across both calls.
    auto rows = [&](auto wanted) {
        for (const changes::ReportLine& line : lines) {
            if (!wanted(line.part)) continue;
            const QString text = fromAnsi(line.text);
            if (line.part != changes::LinePart::Change) {
                // Titles are bold, a saved choice is plain.
                addRow(list_, text, line.part != changes::LinePart::Choice);
                continue;
            }
            auto* item = new QListWidgetItem(text, list_);
            item->setToolTip(text.trimmed());
            // The index is the size before the push, so the first change gets 0 and the next 1,
            // however many headings stand between them in the list.
            item->setData(kChangeRole, static_cast<int>(rows_.size()));
            rows_.push_back(line.change);
        }
    };
    rows([](changes::LinePart part) {
        return part == changes::LinePart::ChoicesTitle || part == changes::LinePart::Choice;
    });
    for (const QString& message : messages) addRow(list_, message, false);
    rows([](changes::LinePart part) {
        return part == changes::LinePart::SectionTitle || part == changes::LinePart::Change;
    });
}

void ChangesPanel::showChange(QListWidgetItem* item) {
    // The item is null when the list no longer has a current one, and headings, choices and
    // messages carry no index.
    if (!item || !scene_ || !item->data(kChangeRole).isValid()) return;
    const changes::Change& change =
        *rows_.at(static_cast<std::size_t>(item->data(kChangeRole).toInt()));
    view_->showArea(scene_->areaOf(change));
    // at() throws for an unknown change, so the scene needs an entry for each listed change, if
    // only an empty one.
    const std::vector<std::size_t>& shapes = scene_->shapesOf.at(&change);
    // Of several shapes the last is selected: for 4 and 7 that is 7. With none, -1 is passed.
    view_->select(shapes.empty() ? -1 : static_cast<int>(shapes.back()));
}

}  // namespace kestrove
