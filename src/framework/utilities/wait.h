#pragma once

namespace crm {

/// Waits at least that many seconds, handling events meanwhile. Only the end of the program cuts it short.
void Sleep(int seconds);

} // namespace crm
