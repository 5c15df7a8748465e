#include "ui/ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/DesignedWindow.h"

namespace kestrove {
namespace {

// A title bar and borders as large as common desktops draw them, for a frame not yet known.
constexpr QMargins kGuessedFrame{8, 32, 8, 8};
// The frame is known in whole logical pixels, which at 125% or 150% may round a screen pixel
// away; one pixel each way more keeps the frame inside all the same.
constexpr QSize kRounding{1, 1};

QMargins knownFrame(const QWidget& window) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QScreen* screenOf(const QWidget* window) {
    if (window) {
        if (QScreen* under = QGuiApplication::screenAt(window->frameGeometry().center()))
            return under;
        if (window->screen()) return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

}  // namespace

QRect keptInside(const QRect& frame, const QRect& area) {
    const int left =
        std::max(std::min(frame.left(), area.right() + 1 - frame.width()), area.left());
    const int top = std::max(std::min(frame.top(), area.bottom() + 1 - frame.height()), area.top());
    return QRect(QPoint(left, top), frame.size());
}

QRect availableArea(const QWidget& window) {
    QScreen* screen = screenOf(&window);
    return screen ? screen->availableGeometry() : QRect();
}

QMargins frameMargins(const QWidget& window) {
    if (!knownFrame(window).isNull()) return knownFrame(window);
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const bool framed = other->windowType() == Qt::Window || other->windowType() == Qt::Dialog;
        if (other != &window && framed && other->isVisible() && !knownFrame(*other).isNull())
            return knownFrame(*other);
    }
    return kGuessedFrame;
}

void keepOnScreen(QWidget& window) {
    const QRect area = availableArea(window);
    if (area.isEmpty()) return;
    const QMargins frame = frameMargins(window);
    if (auto* designed = qobject_cast<DesignedWindow*>(&window))
        designed->fitInto(area.size().shrunkBy(frame) - kRounding);
    const QRect outer(window.pos(), window.size().grownBy(frame));
    window.move(keptInside(outer, area).topLeft());
}

QSize sizeOnScreen(QSize wanted, const QWidget* near) {
    QScreen* screen = screenOf(near ? near->window() : nullptr);
    if (!screen) return wanted;
    return wanted.boundedTo(screen->availableGeometry().size().shrunkBy(kGuessedFrame));
}

}  // namespace kestrove
