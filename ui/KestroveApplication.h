// The application object of the window: the one place every event handler is called from, so
// the one place where memory running out is caught, whatever handler it ran out in.
#pragma once

#include <QApplication>
#include <functional>

namespace kestrove {

class TKestroveApplication : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery of an event. When memory runs out in it, says so on standard error and
    // in a message box, and ends the program with status 1 instead of an abort; every other
    // exception goes on as it would.
    static bool deliver(const std::function<bool()>& delivery);
};

}  // namespace kestrove
