#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"

// Contracts and quotes. `desde` is the company that the caller has already settled on.

namespace crm {

void wservcontratos();
void tcontrato(Mode mode, int contract, std::optional<int> desde = {});

void wservpresupuestos();
void tpresupuesto(Mode mode, int quote, std::optional<int> desde = {});

inline ChoiceSource contractStates()
{
    return {.entries = {{"P", "Pendiente"}, {"F", "Finalizado"}}};
}

/// A quote's quantity times its whole amount per unit. It is never stored.
constexpr Money quoteTotal(qint64 quantity, qint64 unitAmount)
{
    return {quantity * unitAmount * 100};
}

} // namespace crm
