/*
 * Turns the ticks of a Qt timer into TIMER events of the screen, run through its dispatch().
 */
#include "framework/controls/timer.h"

#include "framework/form/form.h"

#include <QApplication>
#include <QMenuBar>

namespace crm {

CVLTimer::CVLTimer(ControlOwner* owner, Action action) : Control(owner, Role::Field), action_(std::move(action))
{
    timer_.callOnTimeout([this] { Timer(); });
}

void CVLTimer::SetTimer(std::chrono::milliseconds interval)
{
    if (interval.count() > 0)
        timer_.start(interval);
    else
        timer_.stop();
}

void CVLTimer::Timer()
{
    // A tick that comes at such a moment is dropped, not queued; the next interval tries again.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() ||
        qobject_cast<QMenuBar*>(QApplication::focusWidget()))
        return;
    form().dispatch([this] {
        form().runEvent("TIMER", action_);
        // Cleared only after the event, so the first run still finds it true.
        firsttime = false;
    });
}

} // namespace crm
