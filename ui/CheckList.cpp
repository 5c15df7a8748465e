#include "ui/CheckList.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/AnsiText.h"

namespace kestrove {
namespace {

// Items as high as the list says and as wide as the list: a long name is cut short with an
// ellipsis, where a wider item would only add a sideways scroll bar.
class NameDelegate : public QStyledItemDelegate {
  public:
    explicit NameDelegate(CheckList* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, list_->itemHeight()};
    }

    // The full name as the tooltip of an item whose name the list had to cut short.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        if (isCut(option, index)) {
            QToolTip::showText(event->globalPos(), index.data().toString(), view);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

    bool isCut(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        // The style keeps a small margin each side of the text inside that rectangle.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        return item.fontMetrics.horizontalAdvance(item.text) > text.width() - 2 * margin;
    }

  private:
    CheckList* list_;
};

}  // namespace

CheckList::CheckList(QWidget* parent) : QListWidget(parent), designTextSize_(font().pixelSize()) {
    setItemDelegate(new NameDelegate(this));
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // Only the user's toggles come through: every program change is made under a blocker.
    connect(this, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { emit toggled(row(item)); });
}

void CheckList::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange || designTextSize_ <= 0) return;
    const double ratio = static_cast<double>(font().pixelSize()) / designTextSize_;
    itemHeight_ = std::max(1, static_cast<int>(std::lround(kItemHeight * ratio)));
    doItemsLayout();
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
