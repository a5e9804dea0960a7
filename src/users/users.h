#pragma once

#include "framework/form/mode.h"

// The staff members who use the program, and the alarms recorded for them.

namespace crm {

void wusuarios();
void tusuario(Mode mode, int user);

void walarmas();
void talarma(Mode mode, int alarm);

} // namespace crm
