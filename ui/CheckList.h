// A scrolling list of items each with its own check box and enabled state, shown from one of
// the core's check-list models. Program changes never raise the user's toggle signal. A name
// too long for the list is cut short with an ellipsis and shows in full as its tooltip.
#pragma once

#include <QListWidget>

#include "model/ListModels.h"

namespace kestrove {

class CheckList : public QListWidget {
    Q_OBJECT
  public:
    // At the design's text size; the items grow and shrink with the list's font.
    static constexpr int kItemHeight = 13;

    explicit CheckList(QWidget* parent);

    // Rebuilds the items from the model: texts, check and enabled states.
    void showModel(const CheckListModel& model);
    // Brings the check and enabled states of the existing items up to the model's.
    void refresh(const CheckListModel& model);
    // Copies the items' check states into the model, position by position.
    void takeCheckStates(CheckListModel& model) const;

    bool isChecked(int row) const;
    int itemHeight() const { return itemHeight_; }

  signals:
    // The user toggled the check box of the item at row.
    void toggled(int row);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void setState(QListWidgetItem* item, const CheckListItem& state);

    int designTextSize_;
    int itemHeight_ = kItemHeight;
};

}  // namespace kestrove
