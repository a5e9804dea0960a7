#pragma once

#include "framework/form/control.h"

#include <QTimer>

namespace crm {

/// Runs an action of its screen at intervals, except while the user is in a menu, an open list or a message box.
class CVLTimer final : public Control {
public:
    /// It starts stopped.
    CVLTimer(ControlOwner* owner, Action action);

    /// 0 stops it.
    void SetTimer(std::chrono::milliseconds interval);

    /// True until the action has run once.
    bool firsttime = true;

private:
    void Timer();

    Action action_;
    QTimer timer_;
};

} // namespace crm
