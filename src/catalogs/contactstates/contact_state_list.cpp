/*
 * Shows the rows of ESTADO in code order and passes the code of the current row to testado for
 * work on one record.
 */
#include "catalogs/contactstates/contactstates.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

/// Lists the contact states.
class CW108 final : public WorkPanel {
public:
    CW108() : WorkPanel({.object = 108, .caption = "Estados"})
    {
        addRecordButtons(testado, a226estcod, {.update = "Actualizar", .display = "Desplegar"});
    }

private:
    // The grid has to be declared before its columns, because their constructors receive it.
    CVlSubFile grid{this, {.statement = "W01082", .from = "[ESTADO] WITH (NOLOCK)", .orderBy = "[EstCod]"}};
    NumberColumn a226estcod{grid, "[EstCod]", {.header = " Codigo ", .width = 77}};
    TextColumn a227estdes{grid, "[EstDesc]", {.header = " Descripcion ", .width = 257}};
};

} // namespace

void westados()
{
    showScreen<CW108>();
}

} // namespace crm
