#include "ui/KestroveApplication.h"

#include <QMessageBox>
#include <QUnhandledException>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "base/KestroveError.h"
#include "base/TemporaryFiles.h"

namespace kestrove {
namespace {

// The map is built on a worker thread; what it throws comes back wrapped.
bool ranOutOfMemory(const QUnhandledException& unhandled) {
    if (!unhandled.exception()) return false;
    try {
        std::rethrow_exception(unhandled.exception());
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Standard error first, which needs no memory; the box only if there is enough left for it.
void endOutOfMemory() {
    std::fprintf(stderr, "kestrove: %.*s\n", static_cast<int>(kOutOfMemoryMessage.size()),
                 kOutOfMemoryMessage.data());
    std::fflush(stderr);
    removeLiveTemporaryFiles();
    try {
        std::string text(kOutOfMemoryMessage);
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
        text += '.';
        QMessageBox::critical(
            nullptr, QGuiApplication::applicationDisplayName(),
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    } catch (const std::bad_alloc&) {
    }
    QCoreApplication::exit(1);
}

}  // namespace

bool TKestroveApplication::notify(QObject* receiver, QEvent* event) {
    return deliver([&] { return QApplication::notify(receiver, event); });
}

bool TKestroveApplication::deliver(const std::function<bool()>& delivery) {
    try {
        return delivery();
    } catch (const std::bad_alloc&) {
        endOutOfMemory();
    } catch (const QUnhandledException& unhandled) {
        if (!ranOutOfMemory(unhandled)) throw;
        endOutOfMemory();
    }
    return false;
}

}  // namespace kestrove
