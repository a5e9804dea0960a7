/*
 * Shows the staff in a grid ordered by code, with buttons that open tpersonal() on a record.
 */
#include "framework/list/work_panel.h"
#include "staff/staff.h"

namespace crm {

namespace {

/// Lists the staff.
class CW98 final : public WorkPanel {
public:
    CW98() : WorkPanel({.object = 98, .caption = "Personal"})
    {
        // The column hands the key of the row to tpersonal().
        addRecordButtons(tpersonal, a206percod, {.keepList = {"Visualizar"}});
    }

private:
    CVlSubFile grid{this, {.statement = "W00982", .from = "[PERSONAL] WITH (NOLOCK)", .orderBy = "[Percod]"}};
    NumberColumn a206percod{grid, "[Percod]", {.header = " Codigo ", .width = 60}};
    TextColumn a162pernom{grid, "[PerNom]", {.header = " Nombre ", .width = 280}};
    // Shows the department's bare number: the query reads PERSONAL alone, and this column has no
    // choices to decode it.
    NumberColumn a34dptoid{grid, "[DptoId]", {.header = " Departamento ", .width = 105}};
    TextColumn a207pertel{grid, "[PerTel]", {.header = " Telefono ", .width = 150}};
};

} // namespace

void wpersonal()
{
    showScreen<CW98>();
}

} // namespace crm
