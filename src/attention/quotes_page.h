/*
 * Defines the page of the client inquiry that lists quotes; a load handler works out the total of
 * a row from two columns that the query brings.
 */
#pragma once

#include "framework/controls/page_frame.h"
#include "framework/grid/grid.h"

namespace crm {

/// The quotes with their totals.
struct CW111Pg59Tb6 final : CVLTabPage {
    CW111Pg59Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Presupuesto")
    {
        grid.whereContainsTrimmed("T3.[EmNom]", clientName);
        // Not in the query, where the product of two 16-bit columns would overflow.
        grid.onLoad([this] {
            // The total is kept in cents: a quantity of 3 at 1250 cents gives 3750.
            a49pretota.set(Money{a127presca.number() * a278presmo.amount().cents});
            return true;
        });
    }

    // Both joins are inner, so a quote whose product or company is missing is not listed.
    CVlSubFile grid{this,
                    {.statement = "W011116",
                     .from = "[PRESUPUESTO] T1 WITH (NOLOCK)"
                             " INNER JOIN [PRODUCTO] T2 WITH (NOLOCK) ON T2.[ProdId] = T1.[ProdId]"
                             " INNER JOIN [EMPRESA] T3 WITH (NOLOCK) ON T3.[EmpId] = T1.[EmpId]",
                     .orderBy = "T1.[PreNro]",
                     .height = 434,
                     .name = "Presupuestos"}};
    NumberColumn a2empid{grid, "T1.[EmpId]", {.header = " Empresa Id "}};
    NumberColumn a102prenro{grid, "T1.[PreNro]", {.header = " Numero "}};
    TextColumn a21prodnom{grid, "T2.[ProdNom]", {.header = " Producto ", .width = 240}};
    // This column and the next have no header; they are read for the product in the load handler.
    NumberColumn a127presca{grid, "T1.[PresCant]"};
    NumberColumn a278presmo{grid, "T1.[PresMont]"};
    // The empty expression keeps the total out of the query, so only the load handler fills it.
    AmountColumn a49pretota{grid, {}, {.header = " Total ", .width = 110}};
    DateColumn a46prevenc{grid, "T1.[PreVenc]", {.header = " Vencimiento "}};
    CodedColumn a51presest{
        grid,
        "T1.[PresEst]",
        {.header = " Estado ", .width = 110},
        {.entries = {{"V", "Vendido"}, {"E", "En Proceso"}, {"N", "No le Interesa"}, {"M", "Mas Tarde"}}}};
};

} // namespace crm
