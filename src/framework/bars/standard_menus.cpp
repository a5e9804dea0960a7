/*
 * Defines the menus that screens share, as pads of captions and event ids. Transactions and lists
 * differ in the third action, and transactions have one more bar under "Ver".
 */
#include "framework/bars/standard_menus.h"

namespace crm {

namespace {

const QString viewPad = "&Ver";

void addActionsMenu(VLMenuBar& menu, const VLMenuOption& thirdAction)
{
    menu.AddPad(actionsPad, {{"Confirmar", "VL_CONFIRM"}, {"Cerrar", "VL_CLOSE"}, thirdAction});
    menu.AddPad(viewPad,
                {{"Primero", "VL_FIRST"}, {"Anterior", "VL_PREV"}, {"Siguiente", "VL_NEXT"}, {"Ultimo", "VL_LAST"}});
    menu.AddPad("A&yuda", {{"Contenido", "VL_HELP"}});
}

} // namespace

void bmenuutilitario(VLMenuBar& menu)
{
    menu.AddPad("&Archivo", {{" Insertar", "Vl_", Qt::Key_Insert}, {"Borrar", "Id_borrar", Qt::Key_Delete}});
}

void addTransactionMenu(VLMenuBar& menu)
{
    addActionsMenu(menu, {"Eliminar", "VL_DELREC"});
    // Must follow addActionsMenu: AddBar finds the pad by its caption and asserts that it exists.
    menu.AddBar(viewPad, {"Seleccionar", "Seleccionar"});
}

void addListMenu(VLMenuBar& menu)
{
    addActionsMenu(menu, {"Renovar", "VL_REFRESH"});
}

} // namespace crm
