#include "ui/CheckList.h"

#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <algorithm>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

class FixedHeightDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(CheckList::kItemHeight);
        return size;
    }
};

}  // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(this));
    setUniformItemSizes(true);
    // Only the user's toggles come through: every program change is made under a blocker.
    connect(this, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { emit toggled(row(item)); });
}

void CheckList::showModel(const CheckListModel& model) {
    QSignalBlocker quiet(this);
    clear();
    for (std::size_t i = 0; i < model.size(); ++i) {
        auto* item = new QListWidgetItem(fromAnsi(model.item(i).text), this);
        setState(item, model.item(i));
    }
}

void CheckList::refresh(const CheckListModel& model) {
    QSignalBlocker quiet(this);
    int rows = std::min(count(), static_cast<int>(model.size()));
    for (int i = 0; i < rows; ++i) setState(item(i), model.item(static_cast<std::size_t>(i)));
}

void CheckList::takeCheckStates(CheckListModel& model) const {
    int rows = std::min(count(), static_cast<int>(model.size()));
    for (int i = 0; i < rows; ++i) model.setChecked(static_cast<std::size_t>(i), isChecked(i));
}

bool CheckList::isChecked(int row) const {
    return item(row)->checkState() == Qt::Checked;
}

void CheckList::setState(QListWidgetItem* item, const CheckListItem& state) {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (state.enabled) flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(state.checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace kestrove
