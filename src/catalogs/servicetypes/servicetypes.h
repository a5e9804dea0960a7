#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"
#include "framework/transaction/lookup.h"

// The kinds of service that a call asks for, and the types of technical service.

namespace crm {

void ttiposervicios();
/// Lets the user choose a call service type; 0 without a choice.
int wvl00n0();

/// All call service types, by description.
inline ChoiceSource serviceTypeChoices()
{
    return {.query = "SELECT [TipServID], [TipServDsc] FROM [TIPOSERVICIOS] WITH (NOLOCK)"
                     " ORDER BY [TipServDsc], [TipServID]"};
}

void wserviciostecnicos();
void ttiposervtec(Mode mode, int type);

/// All technical-service types, by description.
inline ChoiceSource technicalServiceTypeChoices()
{
    return {.query = "SELECT [ServTId], [ServTDscp] FROM [TIPOSERVTEC] WITH (NOLOCK) ORDER BY [ServTDscp], [ServTId]"};
}

inline Lookup technicalServiceTypeLookup()
{
    return {.table = "TIPOSERVTEC", .key = "ServTId", .caption = "Tipos de Servicios Tecnicos"};
}

} // namespace crm
