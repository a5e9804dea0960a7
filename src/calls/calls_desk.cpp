/*
 * Shows the customer calls in a filtered grid and moves each through its states. A button handler
 * first reads the chosen row through currentCall, then opens the window for it and finally writes
 * the new state through move, which also requests the reload. Contracts, quotes and installations
 * take a call straight to finished, while a technical service takes it to in process and needs a
 * second, confirmed step to finish. The numbers in ServiceKind and CallState must therefore match
 * the codes stored in LLAMADA.
 */
#include "calls/call_procedures.h"
#include "catalogs/servicetypes/servicetypes.h"
#include "contracts/contracts.h"
#include "framework/list/work_panel.h"
#include "installations/installations.h"
#include "shell/data/error_routine.h"
#include "shell/messages.h"
#include "staff/staff.h"
#include "techservice/techservice.h"

namespace crm {

namespace {

// The inner join hides a call whose UsuDes has no row in PERSONAL. The left joins keep a call
// whose addressee has no department or whose service type is unknown, with those cells empty.
const GridOptions calls{
    .statement = "W00284",
    .from = "[LLAMADA] T1 WITH (NOLOCK)"
            " INNER JOIN [PERSONAL] T2 WITH (NOLOCK) ON T2.[Percod] = T1.[UsuDes]"
            " LEFT JOIN [DEPARTAMENTO] T3 WITH (NOLOCK) ON T3.[DptoId] = T2.[DptoId]"
            " LEFT JOIN [TIPOSERVICIOS] T4 WITH (NOLOCK) ON T4.[TipServID] = T1.[TipServID]",
    .orderBy = "T1.[LlaId]",
    .height = 471,
};

const ChoiceSource filterStates{
    {{PendingCall, "Pendiente"}, {CallInProcess, "Procesado"}, {FinishedCall, "Finalizado"}}};

/// The calls desk: lists the calls, turns each into the document that it asks for and concludes its service.
class CW28 final : public WorkPanel {
public:
    CW28() : WorkPanel({.object = 28, .caption = "Atencion Cliente"})
    {
        grid.where("T1.[TipServID] = ?", av26tipser);
        grid.whereContainsTrimmed("T1.[LlaCliNom]", av16clinom);
        grid.where("T1.[LlamEsta] = ?", av24llames);
        grid.where("T1.[LlaFecha] = ?", av21fecha);
        // The filter compares the department code of the addressee in T2, while the column below
        // it shows the name from T3.
        grid.where("T2.[DptoId] = ?", av25usudes);

        reloadOnPick({&av24llames, &av26tipser, &av25usudes});
        clearOnDoubleClick(av16clinom);
        av21fecha.onClick([this] { requestReload(); });
        filterByClickedCell(a216llacli, av16clinom);
        rowKeysToFocusedControl();

        addRecordButtons(tllamada, a30llaid, {.keepList = {"Visualizar"}});
        addButton({.caption = "Procesar Llamada", .place = ButtonPlace::Below}, [this] { processCall(); });
        addButton({.caption = "Concluir Servicio", .place = ButtonPlace::Below}, [this] { concludeService(); });
    }

private:
    // Returned by value, so a handler keeps the key and company of the row it started from even if
    // the grid reloads while a window is open.
    ServiceCall currentCall() const { return {.key = a30llaid.number(), .company = a2empid.number()}; }

    /// Opening a contract, a quote or an installation finishes the call, whether or not it was saved.
    void processCall()
    {
        const ServiceCall call = currentCall();
        switch (a265tipser.number()) {
        case ContractService:
            tcontrato(Mode::INS, 0, call.company);
            break;
        case QuoteService:
            tpresupuesto(Mode::INS, 0, call.company);
            break;
        case InstallationService:
            tinstalacion(Mode::INS, 0, call.company);
            break;
        // This case returns early because opening the form is not enough: only a confirmed one
        // puts the call in state 2. The reload is requested on refusal too.
        case TechnicalService:
            moveIfConfirmed(tserviciotecnico(Mode::INS, 0, call), call.key, CallInProcess);
            requestReload();
            return;
        // A service type outside 1 to 4 opens nothing and leaves the state as it was.
        default:
            return;
        }
        // Reached only from the first three cases. A call of type 2, for example, opens
        // tpresupuesto and then goes to state 3.
        move(call.key, FinishedCall);
    }

    void concludeService()
    {
        const ServiceCall call = currentCall();
        // Only state 2 may be concluded, so a call in state 1 or 3 gets the message and no window.
        if (a205llames.number() == CallInProcess)
            moveIfConfirmed(wconclusionservicio(call), call.key, FinishedCall);
        else
            vl_errmw("No puede Concluir el Servicio, no corresponde el Estado");
    }

    void moveIfConfirmed(bool confirmed, int call, CallState state)
    {
        if (confirmed)
            move(call, state);
        else if (!isReleased() && !databaseOutOfReach()) // The program is not closing, nor has the user been told why.
            vl_errmw("No confirmo el Proceso");
    }

    void move(int call, CallState state)
    {
        // The state is written before the reload is requested, so that the grid reads the new
        // value.
        pcamestllam(call, state);
        requestReload();
    }

    // The filters take the addresses of columns that are constructed after them, so their
    // constructors may keep these pointers but not read through them.
    TextField av16clinom{this, {.name = "Cliente", .above = &a216llacli}};
    DateField av21fecha{this, {.name = "Fecha", .above = &a32llafech}};
    CVlComboBox av24llames{this, {.name = "Estado", .above = &a205llames}, withAll(filterStates)};
    CVlComboBox av26tipser{this, {.name = "Tipo de Servicio", .above = &a266tipser}, withAll(serviceTypeChoices())};
    CVlComboBox av25usudes{this, {.name = "Departamento", .above = &a302usudes}, withAll(departmentChoices())};

    CVlSubFile grid{this, calls};
    DateColumn a32llafech{grid, "T1.[LlaFecha]", {.header = " Fecha  ", .width = 75}};
    TextColumn a216llacli{grid, "T1.[LlaCliNom]", {.header = " Cliente ", .width = 180}};
    TextColumn a33llahora{grid, "T1.[LlaHora]", {.header = " Hora "}};
    CodedColumn a205llames{grid, "T1.[LlamEsta]", {.header = " LLamada Estado ", .width = 105}, callStateChoices()};
    TextColumn a39lladscr{grid, "T1.[LlaDscrip]", {.header = " Mensaje ", .width = 240}};
    TextColumn a266tipser{grid, "T4.[TipServDsc]", {.header = " Descripción Tipo de Servicio "}};
    TextColumn a302usudes{grid, "T3.[DptoNom]", {.header = " Usu Des Dpto Dsc ", .width = 135}};
    NumberColumn a30llaid{grid, "T1.[LlaId]"};
    NumberColumn a2empid{grid, "T1.[EmpId]"};
    NumberColumn a265tipser{grid, "T1.[TipServID]"};
};

} // namespace

void wtrabajarconllamadas()
{
    showScreen<CW28>();
}

} // namespace crm
