#pragma once

#include <QList>

#include <chrono>

namespace crm {

/// Takes the keys (`Qt::Key`) pressed while the program was busy, waiting up to `patience` for the first.
///
/// Safe in the middle of an event handler: windows repaint and queued calls run, but no key, click, shortcut or close
/// request reaches a window, and timers stay due until the event loop runs again.
QList<int> takePendingKeys(std::chrono::milliseconds patience = {});

} // namespace crm
