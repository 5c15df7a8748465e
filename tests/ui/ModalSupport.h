// Runs code against a modal dialog from inside its own event loop, once it is up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kestrove::testing {

// Calls act(dialog) with the first modal widget that shows up while show() runs, then
// closes the dialog if act left it open, so that a failing test cannot hang.
template <typename Result>
Result whileModal(const std::function<Result()>& show, const std::function<void(QWidget&)>& act,
                  bool& acted) {
    acted = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) return;
        poll.stop();
        acted = true;
        act(*dialog);
        if (dialog->isVisible()) dialog->close();
    });
    poll.start();
    return show();
}

}  // namespace kestrove::testing
