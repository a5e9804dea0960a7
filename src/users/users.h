#pragma once

#include "framework/form/mode.h"
#include "framework/transaction/lookup.h"

// The staff members who use the program, and the alarms recorded for them.

namespace crm {

void wusuarios();
void tusuario(Mode mode, int user);
/// The checks that a code is a user's, and that this user is still among the staff.
std::vector<Lookup> userLookups();

void walarmas();
void talarma(Mode mode, int alarm);

} // namespace crm
