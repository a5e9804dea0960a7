#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// Installations of a product at a company.

namespace crm {

void wserinstalacion();
/// `desde` is the company that the caller has already settled on.
void tinstalacion(Mode mode, int installation, std::optional<int> desde = {});
/// The installation that the user chooses; 0 for none.
int wvl0070();

inline ChoiceSource installationStates()
{
    return {.entries = {{"P", "Pendiente"}, {"F", "Finalizado"}}};
}

} // namespace crm
