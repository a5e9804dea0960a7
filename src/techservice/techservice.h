#pragma once

#include "framework/form/mode.h"

// Technical-service orders, each opened for one call, and the conclusion of a call's service.

namespace crm {

/// The call that orders belong to, and its company; 0 for none.
struct ServiceCall {
    int key = 0;
    int company = 0;
};

void wservserviciostecnicos();

/// Keeps one order of the call. True when an insert, update or delete was committed.
bool tserviciotecnico(Mode mode, int order, ServiceCall call);

/// Asks how the call's service ended and records it. True when that finished the call's orders.
bool wconclusionservicio(ServiceCall call);

} // namespace crm
