// A captioned frame of mutually exclusive choices whose position (from 0) the program reads
// and sets; the buttons share the frame in one or more columns, filled top to bottom. The
// group is one stop of the Tab key, at its chosen item; the arrow keys move between items.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

namespace kestrove {

class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    // -1 when no item is chosen.
    int position() const { return group_->checkedId(); }
    // A position outside the items leaves none chosen.
    void setPosition(int position);
    const QList<QRadioButton*>& buttons() const { return buttons_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void arrangeButtons();
    void keepTabStopOnChoice();

    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
    int columns_;
};

}  // namespace kestrove
