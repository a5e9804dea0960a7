#pragma once

#include "framework/bars/menu_bar.h"

namespace crm {

/// The caption of the pad to which a screen adds its own actions.
inline const QString actionsPad = "&Acciones";

/// "Archivo": the menu of the work panels and the detail panels.
void bmenuutilitario(VLMenuBar& menu);

/// "Acciones", "Ver" and "Ayuda", as the transactions have them.
void addTransactionMenu(VLMenuBar& menu);

/// "Acciones", "Ver" and "Ayuda", as the prompts and the other lists have them.
void addListMenu(VLMenuBar& menu);

} // namespace crm
