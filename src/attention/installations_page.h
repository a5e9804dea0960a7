/*
 * Defines the page of the client inquiry that lists installations by number; its only filter is
 * the client name, a field of CW111 that comes in by reference.
 */
#pragma once

#include "framework/controls/page_frame.h"
#include "framework/grid/grid.h"
#include "installations/installations.h"

namespace crm {

/// The installations.
struct CW111Pg40Tb6 final : CVLTabPage {
    CW111Pg40Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Instalación")
    {
        grid.whereContainsTrimmed("T2.[EmNom]", clientName);
    }

    // T2 serves both the name filter and the client column; as an inner join it leaves out an
    // installation whose company is missing.
    CVlSubFile grid{this,
                    {.statement = "W011110",
                     .from = "[INSTALACION] T1 WITH (NOLOCK)"
                             " INNER JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]",
                     .orderBy = "T1.[InsId]",
                     .height = 434,
                     .name = "Instalaciones"}};
    TextColumn a155emnom{grid, "T2.[EmNom]", {.header = " Cliente ", .width = 200}};
    NumberColumn a65insid{grid, "T1.[InsId]", {.header = " Numero "}};
    // Shows the bare key, because the query does not join the products.
    NumberColumn a16prodid{grid, "T1.[ProdId]", {.header = " Producto "}};
    DateColumn a66insfech{grid, "T1.[InsFecha]", {.header = " Fecha Instalacion "}};
    NumberColumn a69inscntt{grid, "T1.[InsCntTer]", {.header = " Cant Terminal "}};
    TextColumn a67destipr{grid, "T1.[DesTipRed]", {.header = " Desc Red ", .width = 160}};
    CodedColumn a211instes{grid, "T1.[InstEstad]", {.header = " Estado ", .width = 85}, installationStates()};
};

} // namespace crm
