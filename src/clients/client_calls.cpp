/*
 * Opens a modal window with the calls of one company, grouped by service type. The caller passes
 * in the company's code and name, which fill two disabled fields, while the grid shows the calls
 * themselves.
 */
#include "clients/client_calls.h"

#include "framework/list/work_panel.h"

namespace crm {

namespace {

// The constructor looks a kind up with at, which throws for a missing key, so a new ServiceKind
// needs an entry here.
const std::map<ServiceKind, QString> kindWords{
    {ContractService, "Contratos:"},
    {QuoteService, "Presupuestos:"},
    {InstallationService, "Instalaciones:"},
    {TechnicalService, "Servicios Tecnicos:"},
};

const ChoiceSource services{.entries = {{ContractService, "Contrato"},
                                        {QuoteService, "Presupuesto"},
                                        {InstallationService, "Instalacion"},
                                        {TechnicalService, "Servicio Tecnico"}}};

// Sorting by type first keeps the calls of one service together, and within a type they follow
// their number.
const GridOptions calls{
    .statement = "W01022",
    .from = "[LLAMADA] WITH (NOLOCK)",
    .orderBy = "[TipServID], [LlaId]",
    .loadAll = true,
};

/// Lists one company's calls, by the kind of service that they asked for.
class CW102 final : public WorkPanel {
public:
    CW102(ServiceKind kind, int company, const QString& name)
        : WorkPanel({.object = 102, .caption = kindWords.at(kind) + " " + name.trimmed()})
    {
        av19client.set(company);
        a155emnom.set(name);
        // Bound to the company passed in, not to the field above, so the list stays with that one
        // client.
        grid.whereAlways("[EmpId] = ?", company);
    }

private:
    NumberField av19client{this, {.label = "Cliente", .enabled = false}};
    TextField a155emnom{this, {.name = "Nombre", .length = 50, .enabled = false}};

    CVlSubFile grid{this, calls};
    DateColumn av37llafec{grid, "[LlaFecha]", {.header = " Fecha "}};
    TextColumn av38llahor{grid, "[LlaHora]", {.header = " Hora ", .width = 60}};
    CodedColumn av34codser{grid, "[TipServID]", {.header = " Servicio ", .width = 110}, services};
    TextColumn av39llares{grid, "[LlaResp]", {.header = " Responsable ", .width = 150}};
    TextColumn av40lladsc{grid, "[LlaDscrip]", {.header = " Dscripcion ", .width = 380}};
};

} // namespace

void wdetalleservicios(ServiceKind kind, int company, const QString& name)
{
    CW102(kind, company, name).runModal();
}

} // namespace crm
