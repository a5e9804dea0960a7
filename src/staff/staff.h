#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// The firm's internal departments, its staff and the technicians among them.

namespace crm {

void wdepartamentos();
void tdepartamento(Mode mode, int department);
/// All internal departments, by name.
ChoiceSource departmentChoices();

void wpersonal();
void tpersonal(Mode mode, int person);
/// All staff members, by name.
ChoiceSource staffChoices();

void wtecnicos();
void ttecnicos(Mode mode, int technician);
/// Lets the user choose a technician; 0 when none was chosen.
int wvl0090();

} // namespace crm
