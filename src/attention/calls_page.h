/*
 * Defines the page of the client inquiry that lists calls. The constructor ties the grid's query
 * to the date and state filters and to the client name, a field of CW111 that all six list pages
 * share. The members supply the rest of the query: the grid gives the tables and the order, and
 * each column its own expression.
 */
#pragma once

#include "calls/calls.h"
#include "framework/controls/combo_box.h"
#include "framework/controls/page_frame.h"
#include "framework/controls/text_box.h"
#include "framework/grid/grid.h"

namespace crm {

/// The calls, with filters by date and state.
struct CW111Pg20Tb6 final : CVLTabPage {
    CW111Pg20Tb6(CVLTab& frame, const Field& clientName) : CVLTabPage(frame, "Atn Cliente")
    {
        grid.where("T1.[LlaFecha] = ?", av9llafech);
        grid.where("T1.[LlamEsta] = ?", av66llaope);
        // The company's registered name, not the one typed on the call, which is the one shown.
        grid.whereContainsTrimmed("T2.[EmNom]", clientName);
    }

    DateField av9llafech{this, {.name = "Fecha de llamada"}};
    /// Filters nothing: a call has no such type.
    CVlComboBox av12llatip{this, {.name = "Tipo de llamada"}, {.entries = {{1, "Laboral"}, {2, "Particular"}}}};
    CVlComboBox av66llaope{this, {.name = "Estado de llamada"}, withAll(callStateChoices())};

    // The left joins keep calls without a registered company or a technical service type, both of
    // which CT5 accepts; inner joins would drop them. NOLOCK makes SQL Server read without waiting
    // for writers, so a row not yet committed can show.
    CVlSubFile grid{this,
                    {.statement = "W01114",
                     .from = "[LLAMADA] T1 WITH (NOLOCK)"
                             " LEFT JOIN [EMPRESA] T2 WITH (NOLOCK) ON T2.[EmpId] = T1.[EmpId]"
                             " LEFT JOIN [TIPOSERVTEC] T3 WITH (NOLOCK) ON T3.[ServTId] = T1.[ServTId]",
                     .orderBy = "T1.[LlaId]",
                     .height = 434,
                     .name = "Llamadas"}};
    // The columns stand below the grid because each takes a reference to it while it is built.
    NumberColumn a30llaid{grid, "T1.[LlaId]", {.header = " Codigo ", .width = 41}};
    TextColumn a216llacli{grid, "T1.[LlaCliNom]", {.header = " Cliente ", .width = 170}};
    TextColumn a217llares{grid, "T1.[LlaResp]", {.header = " Responsable ", .width = 130}};
    DateColumn a32llafech{grid, "T1.[LlaFecha]", {.header = " Fecha ", .width = 61}};
    TextColumn a33llahora{grid, "T1.[LlaHora]", {.header = " Hora ", .width = 45}};
    // The labels do not follow the constants' names: CallInProcess is the one shown as
    // "Pendiente", while PendingCall shows as "Abierto".
    CodedColumn a205llames{
        grid,
        "T1.[LlamEsta]",
        {.header = " Estado ", .width = 75},
        {.entries = {{PendingCall, "Abierto"}, {CallInProcess, "Pendiente"}, {FinishedCall, "Procesado"}}}};
    TextColumn a39lladscr{grid, "T1.[LlaDscrip]", {.header = " Descripcion ", .width = 230}};
    TextColumn a134servtd{grid, "T3.[ServTDscp]", {.header = " ServicioTecnico Desc ", .width = 157}};
};

} // namespace crm
