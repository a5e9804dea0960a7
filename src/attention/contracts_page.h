/*
 * Defines the page of the client inquiry that lists contracts, narrowed only by the client name
 * that it shares with the other list pages.
 */
#pragma once

#include "contracts/contracts.h"
#include "framework/controls/page_frame.h"
#include "framework/grid/grid.h"

namespace crm {

/// The contracts.
struct CW111Pg49Tb6 final : CVLTabPage {
    CW111Pg49Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Contrato")
    {
        grid.whereContainsTrimmed("T2.[EmNom]", clientName);
    }

    // The inner join leaves out a contract whose company does not exist, and it is what gives the
    // name filter its T2.[EmNom].
    CVlSubFile grid{this,
                    {.statement = "W011113",
                     .from = "[CONTRATO] T1 WITH (NOLOCK)"
                             " INNER JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]",
                     .orderBy = "T1.[ContNro]",
                     .height = 434,
                     .name = "Contratos"}};
    // A click here makes CW111 copy the value into the shared name filter, which leads from a
    // contract to the client's other records.
    TextColumn a155emnom{grid, "T2.[EmNom]", {.header = " Cliente ", .width = 200}};
    NumberColumn a70contnro{grid, "T1.[ContNro]", {.header = " Numero "}};
    TextColumn a74contdsc{grid, "T1.[ContDscp]", {.header = " Descripcion ", .width = 230}};
    DateColumn a72contfec{grid, "T1.[ContFecIni]", {.header = " Fecha Inicial "}};
    DateColumn a73contfec{grid, "T1.[ContFecFin]", {.header = " Fecha Final "}};
    AmountColumn a75contmon{grid, "T1.[ContMon]", {.header = " Monto "}};
    CodedColumn a76contest{grid, "T1.[ContEst]", {.header = " Estado ", .width = 85}, contractStates()};
    DateColumn a77fecalar{grid, "T1.[FecAlar]", {.header = " Fecha Alarma "}};
};

} // namespace crm
