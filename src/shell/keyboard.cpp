#include "shell/keyboard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QThread>

namespace crm {

namespace {

/// While it lives, keeps input and timers from the whole program and notes the keys pressed.
class InputTrap final : public QObject {
public:
    InputTrap() { QCoreApplication::instance()->installEventFilter(this); }

    const QList<int>& keys() const { return keys_; }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            keys_.append(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::ShortcutOverride: // Once accepted, the key arrives as a plain key press.
            event->accept();
            return true;
        case QEvent::Close:
        case QEvent::Quit:
            event->ignore();
            return true;
        case QEvent::Timer:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
            return true;
        default:
            return event->isInputEvent();
        }
    }

    QList<int> keys_;
};

} // namespace

QList<int> takePendingKeys(std::chrono::milliseconds patience)
{
    constexpr int pauseMilliseconds = 10;
    const QDeadlineTimer deadline(patience);
    InputTrap trap;
    for (;;) {
        QCoreApplication::processEvents();
        if (!trap.keys().isEmpty() || deadline.hasExpired())
            return trap.keys();
        QThread::msleep(pauseMilliseconds);
    }
}

} // namespace crm
