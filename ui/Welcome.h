// The welcome dialog: the disclaimer the user accepts before the options window can be used.
// Enlarged, its texts stay centred across it.
#pragma once

#include <QPoint>

#include "ui/DesignedWindow.h"

class QPushButton;

namespace kestrove {

class TStartForm : public DesignedWindow {
    Q_OBJECT
  public:
    // The results of the modal display.
    static constexpr int kAccepted = 1;
    static constexpr int kRejected = 2;
    static constexpr QPoint kDesignPosition{317, 92};

    explicit TStartForm(QWidget* parent = nullptr);

    // Escape and the frame's close button reject, like the Reject button.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildTexts();
    void buildCaveat();

    QPushButton* AcceptButton = nullptr;
    QPushButton* RejectButton = nullptr;
};

}  // namespace kestrove
