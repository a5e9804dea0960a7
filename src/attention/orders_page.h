/*
 * Defines the page of the client inquiry that lists technical-service orders, with a query that
 * reaches the client through the call.
 */
#pragma once

#include "framework/controls/page_frame.h"
#include "framework/grid/grid.h"

namespace crm {

/// The technical-service orders, each with the company and the service type of its call.
struct CW111Pg33Tb6 final : CVLTabPage {
    CW111Pg33Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Serv Técnico")
    {
        // This is the column shown as "Nombre", so a name that CW111 copies from a clicked row
        // matches that row again.
        grid.whereContainsTrimmed("T4.[EmNom]", clientName);
    }

    // T2 finds the order's call, and T3 and T4 hang on keys of that call, so T2 has to be joined
    // before them. An order whose call is missing still comes, with its name and service empty.
    CVlSubFile grid{this,
                    {.statement = "W01117",
                     .from = "[SERVICIOTECNICO] T1 WITH (NOLOCK)"
                             " LEFT JOIN [LLAMADA] T2 WITH (NOLOCK) ON T2.[LlaId] = T1.[LlaId]"
                             " LEFT JOIN [TIPOSERVTEC] T3 WITH (NOLOCK) ON T3.[ServTId] = T2.[ServTId]"
                             " LEFT JOIN [EMPRESA] T4 WITH (NOLOCK) ON T4.[EmpId] = T2.[EmpId]",
                     .orderBy = "T1.[SerTecNro]",
                     .height = 434,
                     .name = "Servicios técnicos"}};
    TextColumn a155emnom{grid, "T4.[EmNom]", {.header = " Nombre ", .width = 200}};
    TextColumn a134servtd{grid, "T3.[ServTDscp]", {.header = " Desc Servicio ", .width = 125}};
    NumberColumn a52sertecn{grid, "T1.[SerTecNro]", {.header = " Numero ", .width = 99}};
    DateColumn a62serfecr{grid, "T1.[SerFecReal]", {.header = " Fecha Realiz ", .width = 83}};
    CodedColumn a60serest{grid,
                          "T1.[SerEst]",
                          {.header = " Estado ", .width = 85},
                          {.entries = {{"P", "Pendiente"}, {"F", "Finalizado"}}}};
};

} // namespace crm
