/*
 * Lists the technical-service orders with their technician, service type and call, and opens
 * tserviciotecnico() for the current row. The order screen needs the call and its company beside
 * the order number, so the grid also reads those two keys.
 */
#include "framework/list/work_panel.h"
#include "shell/messages.h"
#include "techservice/techservice.h"

namespace crm {

namespace {

// The inner joins leave out an order whose technician or service type has no row. The call is
// joined from the left, so an order stays listed when its call is gone, only without the call's
// data.
const GridOptions orders{
    .statement = "W00682",
    .from = "[SERVICIOTECNICO] T1 WITH (NOLOCK)"
            " INNER JOIN [PERSONAL] T2 WITH (NOLOCK) ON T2.[Percod] = T1.[TecId]"
            " INNER JOIN [TIPOSERVTEC] T3 WITH (NOLOCK) ON T3.[ServTId] = T1.[SevId]"
            " LEFT JOIN [LLAMADA] T4 WITH (NOLOCK) ON T4.[LlaId] = T1.[LlaId]",
    .orderBy = "T1.[SerTecNro]",
    .height = 506,
};

// An order is first stored with P; concluding the service of its call writes F.
const ChoiceSource orderStates{{{"P", "Pendiente"}, {"F", "Concluido"}}};

/// Lists the technical-service orders with their calls and technicians.
class CW68 final : public WorkPanel {
public:
    CW68() : WorkPanel({.object = 68, .caption = "Servicios Tecnicos"})
    {
        // An order needs a call, so only the calls desk makes one.
        addButton({.caption = "Agregar", .picture = "Agregar.bmp"},
                  [] { vl_msgw("Los servicios se agregan desde Llamadas, con Procesar Llamada"); });
        // Blanks the message before the rows are read again, so that the add button's notice does
        // not linger.
        grid.beforeReload([] { vl_msgw(""); });
        // Inserting is shut off both as a button and in the menu, because openOrder() takes the
        // call from the current row and a new order has no row yet.
        addRecordButtons(
            std::bind_front(&CW68::openOrder, this), a52sertecn,
            {.insert = {}, .keepList = {"Visualizar"}, .insertsFromMenu = false, .updateBeforeRemove = true});
        // Opens the order's ordinary update form, then reloads so that the row shows what was
        // saved.
        addButton({.caption = "Conclusion", .place = ButtonPlace::Below}, [this] {
            openOrder(Mode::UPD, a52sertecn.number());
            requestReload();
        });
    }

private:
    void openOrder(Mode mode, int order) const
    {
        // The call's key is read from the order itself, but the company comes from the joined call
        // and is missing when that call is gone.
        tserviciotecnico(mode, order, {.key = a30llaid.number(), .company = a2empid.number()});
    }

    CVlSubFile grid{this, orders};
    NumberColumn a52sertecn{grid, "T1.[SerTecNro]", {.header = " Número "}};
    TextColumn a216llacli{grid, "T4.[LlaCliNom]", {.header = " Cliente ", .width = 170}};
    DateColumn a32llafech{grid, "T4.[LlaFecha]", {.header = " Fec Repor "}};
    TextColumn a33llahora{grid, "T4.[LlaHora]", {.header = " Hora Repor "}};
    TextColumn a37tecnom{grid, "T2.[PerNom]", {.header = "  Tecnico ", .width = 140}};
    TextColumn a218sertec{grid, "T1.[SerTecDesTarea]", {.header = " Descripcion Tarea ", .width = 180}};
    CodedColumn a60serest{grid, "T1.[SerEst]", {.header = " Estado ", .width = 70}, orderStates};
    TextColumn a220serhor{grid, "T1.[SerHorPrev]", {.header = " Hora Prevista "}};
    DateColumn a219servfe{grid, "T1.[ServFecPrev]", {.header = " Fecha Prevista "}};
    TextColumn a270sevdsc{grid, "T3.[ServTDscp]", {.header = " Serv Realizado ", .width = 140}};
    DateColumn a62serfecr{grid, "T1.[SerFecReal]", {.header = " Fec Realiza "}};
    TextColumn a96serhorr{grid, "T1.[SerHorReal]", {.header = " Hora Realiza "}};
    TextColumn a64sercon{grid, "T1.[SerCon]", {.header = " Conclusion "}};
    TextColumn a63sersug{grid, "T1.[SerSug]", {.header = " Sugerencia ", .width = 100}};
    AmountColumn a221sertec{grid, "T1.[SerTecCosto]", {.header = " Costo "}};
    NumberColumn a293sercuo{grid, "T1.[SerCuot]", {.header = " Cuotas "}};
    // This column and the next have no header: they serve openOrder(), not the reader.
    NumberColumn a30llaid{grid, "T1.[LlaId]"};
    NumberColumn a2empid{grid, "T4.[EmpId]"};
};

} // namespace

void wservserviciostecnicos()
{
    showScreen<CW68>();
}

} // namespace crm
