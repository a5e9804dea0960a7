#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// Business sectors, geographic departments and cities.

namespace crm {

void wrubros();
void trubro(Mode mode, int sector);
/// All sectors, by description.
ChoiceSource sectorChoices();

void wdeplocalidad();
void tdepartatlocalidad(Mode mode, int department);

void wciudad();
void tciudad(Mode mode, int city);

} // namespace crm
