#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// The states in which a telemarketing contact can leave a company.

namespace crm {

void westados();
void testado(Mode mode, int state);

/// All contact states, by description.
inline ChoiceSource contactStateChoices()
{
    return {.query = "SELECT [EstCod], [EstDesc] FROM [ESTADO] WITH (NOLOCK) ORDER BY [EstDesc], [EstCod]"};
}

} // namespace crm
