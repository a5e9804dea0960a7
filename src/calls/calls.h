#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// Customer calls, and the desk from which they are dispatched.

namespace crm {

void wtrabajarconllamadas();
void tllamada(Mode mode, int call);

/// The codes of `LlamEsta`.
enum CallState { PendingCall = 1, CallInProcess = 2, FinishedCall = 3 };

inline ChoiceSource callStateChoices()
{
    return {{{PendingCall, "Pendiente"}, {CallInProcess, "En Proceso"}, {FinishedCall, "Finalizado"}}};
}

/// The codes of `TipServID` that have a fixed meaning.
enum ServiceKind { ContractService = 1, QuoteService = 2, InstallationService = 3, TechnicalService = 4 };

} // namespace crm
