/*
 * Lists the companies marked as clients and leads from a row to its record or its calls. Insertion
 * goes another way: keepClient opens the prospect list, where an existing company gets the client
 * mark. The filters narrow the grid by sector, name and accountant, and the four lower buttons
 * read the current row and open its calls.
 */
#include "catalogs/geography/geography.h"
#include "clients/client_calls.h"
#include "clients/client_tables.h"
#include "clients/clients.h"
#include "clients/prospect_list.h"
#include "companies/companies.h"
#include "framework/list/work_panel.h"

namespace crm {

namespace {

// The shared join needs a sector, so a client without a matching RUBRO row is not listed, while
// one without an accountant is.
const GridOptions clients{
    .statement = "W00613",
    .from = companyWithAccountantAndSector,
    .orderBy = "T1.[EmpId]",
    .height = 453,
};

/// A client is not inserted: it is chosen among the prospects.
void keepClient(Mode mode, int company)
{
    // The company is ignored on insertion, since the prospect is picked in the next window. Other
    // modes open the record of the given company.
    if (mode == Mode::INS)
        wlistaempresas();
    else
        tempresa(mode, company);
}

/// Lists the clients; all work on one of them starts here.
class CW61 final : public WorkPanel {
public:
    CW61() : WorkPanel({.object = 61, .caption = "Trabajar Con Clientes"})
    {
        addFilters();
        addRecordButtons(keepClient, a2empid,
                         {.update = "Actualizar", .display = "Desplegar", .insertsFromMenu = false});
        addEvent(insertEntry, [this] { MB_Local_Run("Actualizar"); });
        addCallsButton("Instalaciones", InstallationService);
        addCallsButton("ServiciosTecnicos", TechnicalService);
        addCallsButton("Presupuestos", QuoteService);
        addCallsButton("Contratos", ContractService);
    }

private:
    void addFilters()
    {
        // This fixed condition is the counterpart of the 'N' in the prospect list: pcambiarcliente
        // sets 'S', which moves a company from that list to this one.
        grid.where("T1.[EmpCliSN] = 'S'");
        grid.where("T1.[RubroId] = ?", av14rubroi);
        grid.whereContainsTrimmed("T1.[EmNom]", av12clinom);
        // T2 is the accountant's own company row, so this text is sought in the accountant's name
        // and not in the client's.
        grid.whereContainsTrimmed("T2.[EmNom]", av15contad);

        positionByFilter(a155emnom, av12clinom);
        filterByClickedCell(a155emnom, av12clinom);
        clearOnDoubleClick(av12clinom);

        filterByClickedCell(a225conres, av15contad);
        clearOnDoubleClick(av15contad);
        av15contad.whenValidated([this] { requestReload(); });

        reloadOnPick({&av14rubroi});
    }

    void addCallsButton(const QString& caption, ServiceKind kind)
    {
        // The kind is captured by value because the parameter is gone when the button is pressed.
        // The row is read only at that moment: "Contratos" on client 12 calls wdetalleservicios
        // with kind 1 and company 12.
        addButton({.caption = caption, .place = ButtonPlace::Below},
                  [this, kind] { wdetalleservicios(kind, a2empid.number(), a155emnom.text()); });
    }

    TextField av12clinom{this, {.name = "Nombre", .length = 50, .above = &a155emnom}};
    TextField av15contad{this, {.name = "Contador", .length = 50, .above = &a225conres}};
    CVlComboBox av14rubroi{this, {.name = "Rubro", .above = &a80rubrods}, withAll(sectorChoices())};

    CVlSubFile grid{this, clients};
    NumberColumn a2empid{grid, "T1.[EmpId]", {.header = " Empresa Id ", .width = 61}};
    TextColumn a155emnom{grid, "T1.[EmNom]", {.header = " Nombre ", .width = 179}};
    TextColumn a225conres{grid, "T2.[EmNom]", {.header = " Contador Resp ", .width = 160}};
    TextColumn a6empresp{grid, "T1.[EmpResp]", {.header = " Contacto ", .width = 121}};
    TextColumn a9emptel{grid, "T1.[EmpTel]", {.header = " Telefono ", .width = 109}};
    TextColumn a80rubrods{grid, "T3.[RubroDscp]", {.header = " Descripcion Rubro ", .width = 151}};
    TextColumn a11emphora{grid, "T1.[EmpHorAtn]", {.header = " Horario Atencion ", .width = 89}};
};

} // namespace

void wtrabajarconcliente()
{
    showScreen<CW61>();
}

} // namespace crm
