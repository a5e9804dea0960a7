#pragma once

#include "calls/calls.h"

namespace crm {

/// Lists all the calls of a client. The kind only gives the window its caption.
void wdetalleservicios(ServiceKind kind, int company, const QString& name);

} // namespace crm
