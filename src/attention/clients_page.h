/*
 * Defines the page of the client inquiry that lists the client companies. Its filters and the
 * shared client name narrow the grid's query, and a load handler then adjusts the row. The page
 * reads the highest sector and company keys while it is built, and these limits serve the choice
 * lists and, for sectors, the load handler.
 */
#pragma once

#include "catalogs/geography/geography.h"
#include "companies/companies.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/page_frame.h"
#include "framework/form/form.h"
#include "framework/grid/grid.h"

namespace crm {

/// The clients, with filters by sector, company type and accountant.
struct CW111Pg7Tb6 final : CVLTabPage {
    CW111Pg7Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Cliente")
    {
        // This condition takes no value from a field, so it holds whatever the filters say.
        grid.where("T1.[EmpCliSN] = 'S'");
        grid.where("T1.[EmpTipEmp] = ?", av63emptip);
        grid.where("T1.[RubroId] = ?", av58rubro);
        grid.where("T1.[ConRespId] = ?", av65conres);
        grid.whereContainsTrimmed("T1.[EmNom]", clientName);
        grid.onLoad([this] {
            // With lastSector at 12, a client in sector 13, added since the screen opened, shows
            // no sector description.
            if (a79rubroid.number() > lastSector)
                a80rubrods.set({});
            return true;
        });

        // The accountant filter is missing here because CW111 arranges its reload with
        // reloadOnPick.
        for (Field* filter : {&av58rubro, &av63emptip})
            filter->whenValidated([this] { grid.VLRefreshSf(); });
    }

    // Both names are pasted into the SQL, since a parameter cannot stand for a column or a table;
    // pass literals, as the two uses below do.
    int highest(const QString& key, const QString& table)
    {
        const auto row = form().declare("SELECT MAX([" + key + "]) FROM [" + table + "] WITH (NOLOCK)").firstRow();
        return row ? row->front().toInt() : 0;
    }

    // The page knows the sectors and the companies that existed when the screen opened.
    const int lastSector = highest("RubroId", "RUBRO");
    // Members are built in the order of their declaration, so both limits must stay above the
    // combo boxes that use them.
    const int lastCompany = highest("EmpId", "EMPRESA");

    // The column in .above is built further down; only its address is taken here.
    CVlComboBox av58rubro{
        this, {.name = "Rubro", .above = &a80rubrods}, deferred(withAll(sectorChoices()), lastSector)};
    CVlComboBox av63emptip{this, {.name = "Tipo de empresa", .above = &a144emptip}, withAll(companyTypeChoices())};
    CVlComboBox av65conres{
        this, {.name = "Contador responsable", .above = &a225conres}, deferred(withAll(companyChoices()), lastCompany)};

    // EMPRESA is joined to itself: T1 is the client and T2 the company that acts as its
    // accountant. The left joins keep clients that have no accountant or sector.
    CVlSubFile grid{this,
                    {.statement = "W011120",
                     .from = "[EMPRESA] T1 WITH (NOLOCK)"
                             " LEFT JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[ConRespId]"
                             " LEFT JOIN [RUBRO] T3 WITH (NOLOCK) ON T3.[RubroId] = T1.[RubroId]",
                     .orderBy = "T1.[EmpId]",
                     .height = 417,
                     .name = "Clientes"}};
    NumberColumn a2empid{grid, "T1.[EmpId]", {.header = " Codigo "}};
    TextColumn a155emnom{grid, "T1.[EmNom]", {.header = " Nombre ", .width = 200}};
    TextColumn a225conres{grid, "T2.[EmNom]", {.header = " Contador Responsable ", .width = 190}};
    TextColumn a6empresp{grid, "T1.[EmpResp]", {.header = " Contacto ", .width = 140}};
    // Has no header; the load handler compares it with lastSector.
    NumberColumn a79rubroid{grid, "T1.[RubroId]"};
    TextColumn a80rubrods{grid, "T3.[RubroDscp]", {.header = " Rubro ", .width = 150}};
    TextColumn a144emptip{grid, "T1.[EmpTipEmp]", {.header = " Tipo  ", .width = 105}};
    TextColumn a11emphora{grid, "T1.[EmpHorAtn]", {.header = " Horario Atencion "}};
};

} // namespace crm
