// Memory running out in any event handler of the window, or in the map's worker, ends the
// program with a message and status 1, never an abort.
#include <gtest/gtest.h>

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QUnhandledException>
#include <new>
#include <stdexcept>

#include "ModalSupport.h"
#include "ui/KestroveApplication.h"

namespace kestrove::testing {
namespace {

// A handler that asks for more memory than there is.
class Greedy : public QObject {
  public:
    bool event(QEvent*) override { throw std::bad_alloc(); }
};

TEST(OutOfMemory, AHandlerThatRunsOutEndsTheProgramWithAMessageAndStatusOne) {
    Greedy greedy;
    QEvent event(QEvent::User);
    const std::function<bool()> handlers[] = {
        // Through Qt's own delivery, as every handler is called.
        [&] { return QCoreApplication::sendEvent(&greedy, &event); },
        // As a future of the map's worker thread hands it on.
        []() -> bool { throw QUnhandledException(std::make_exception_ptr(std::bad_alloc())); },
    };
    for (const std::function<bool()>& handler : handlers) {
        QString shown;
        bool acted = false;
        QTimer::singleShot(0, [&] {
            whileModal<bool>([&] { return TKestroveApplication::deliver(handler); },
                             [&](QWidget& box) {
                                 if (auto* message = qobject_cast<QMessageBox*>(&box))
                                     shown = message->text();
                             },
                             acted);
        });
        EXPECT_EQ(QApplication::exec(), 1);
        EXPECT_TRUE(acted);
        EXPECT_TRUE(shown.startsWith("Out of memory: ")) << shown.toStdString();
    }
}

TEST(OutOfMemory, OtherExceptionsAreNoneOfItsBusiness) {
    EXPECT_TRUE(TKestroveApplication::deliver([] { return true; }));
    EXPECT_THROW(TKestroveApplication::deliver([]() -> bool { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_THROW(TKestroveApplication::deliver([]() -> bool {
                     throw QUnhandledException(std::make_exception_ptr(std::runtime_error("x")));
                 }),
                 QUnhandledException);
}

}  // namespace
}  // namespace kestrove::testing
