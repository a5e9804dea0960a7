#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>

namespace crm {

double milliseconds(const auto& action)
{
    QElapsedTimer watch;
    watch.start();
    action();
    return static_cast<double>(watch.nsecsElapsed()) / 1e6;
}

/// Milliseconds from the start of an action until the X server has drawn all that it led to.
double untilPainted(const auto& action)
{
    return milliseconds([&] {
        action();
        // The server tells where the pointer is only after doing all that it was asked before.
        for (int turn = 0; turn < 2; ++turn) {
            QCoreApplication::processEvents();
            QCursor::pos();
        }
    });
}

} // namespace crm
