#pragma once

namespace crm {

/// Lets the user choose a prospect, which becomes a client.
void wlistaempresas();

} // namespace crm
