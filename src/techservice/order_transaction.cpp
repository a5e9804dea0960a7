/*
 * Edits one row of SERVICIOTECNICO below read-only data of the call that the caller names. Lookups
 * tied to the order's key turn the given call and company into the client's data and the requested
 * service; the user then assigns a technician, a date and a task. An order stored under another
 * call is refused once loaded. AfterTrn() notes a completed write, and tserviciotecnico() returns
 * that note after the run.
 */
#include "catalogs/servicetypes/servicetypes.h"
#include "companies/companies.h"
#include "framework/controls/edit_box.h"
#include "framework/transaction/transaction.h"
#include "shell/messages.h"
#include "staff/staff.h"
#include "techservice/techservice.h"

namespace crm {

namespace {

const ChoiceSource currencies{{{"1", "Gs."}, {"2", "U$"}}};

/// The call that the screen was opened for. It is what gets written, whatever call the stored order names.
class GivenCall final : public Field {
public:
    GivenCall(ControlOwner* owner, int call) : Field(owner, Value::Type::Integer, "LlaId", {.initial = call}) {}

    // Ignores the loaded value, so the caller's call stays in the field while recordLoaded() can
    // still compare it with the stored one.
    void showStored(const Value&) override {}
    // The field holds the caller's value and not the row's, so it takes no part in the comparison
    // of values.
    bool isCompared() const override { return false; }
};

/// Keeps one technical-service order, under the data of the call that it belongs to.
class CT7 final : public Transaction {
public:
    CT7(Mode mode, ServiceCall call)
        : Transaction({.object = 7,
                       .caption = "Servicio Tecnico",
                       .table = "SERVICIOTECNICO",
                       .level = 6,
                       .closesAfterInsert = true}),
          call_(call)
    {
        addClientLookups(mode);
        addAssignmentRules();
        addPrompt(a36tecid, wvl0090);
    }

    bool confirmed() const { return av8confirm; }

private:
    /// They are rules of the key, which never has the focus: a refusal closes the window.
    void addClientLookups(Mode mode)
    {
        // Searches by a30llaid although it hangs on the order's key. It fills a133servti, by which
        // the service type is looked up, so it must be added before that lookup. Call 0, which
        // stands for none, passes.
        mustExist(a52sertecn, {.table = "LLAMADA",
                               .key = "LlaId",
                               .caption = "Llamada",
                               .zeroPasses = true,
                               .fills = {{"LlaDscrip", &a39lladscr},
                                         {"LlaResp", &a217llares},
                                         {"LlaHora", &a33llahora},
                                         {"LlaFecha", &a32llafech},
                                         {"ServTId", &a133servti}},
                               .by = &a30llaid});

        Lookup requestedType = technicalServiceTypeLookup();
        requestedType.zeroPasses = true;
        requestedType.fills = {{"ServTDscp", &a134servtd}};
        requestedType.by = &a133servti;

        // Searches by the company that the caller gave; the call's row is not asked for it.
        Lookup company = companyLookup();
        company.zeroPasses = true;
        company.fills = {{"EmpTel", &a9emptel}, {"EmNom", &a155emnom}};
        company.by = &a2empid;

        // Both branches add the same two lookups; only the order differs. It decides which refusal
        // comes first when both rows are missing: the company's on a display, the service type's
        // in the other modes.
        mustExist(a52sertecn, mode == Mode::DSP ? company : requestedType);
        mustExist(a52sertecn, mode == Mode::DSP ? requestedType : company);
    }

    void addAssignmentRules()
    {
        a56serdir.require("Intorduzca la Direccion");
        // The code is checked in two steps. If 12 is a staff member but no technician, this lookup
        // leaves technician at 0, and the next one, searching by technician, finds no name
        // although PERSONAL has a row 12.
        mustExist(a36tecid,
                  {.table = "TECNICOS", .key = "TecId", .caption = "Tecnicos", .fills = {{"TecId", &technician}}});
        mustExist(a36tecid, {.table = "PERSONAL",
                             .key = "Percod",
                             .caption = "Tecnicos",
                             .fills = {{"PerNom", &a37tecnom}},
                             .by = &technician});
        a219servfe.requireStorableDate("Campo Fecha Prevista fuera de rango");
        a219servfe.require("No Debe ser NULO");
        a220serhor.require("No Debe ser NULO");
        // This is the service assigned to the order, which may differ from the one requested in
        // the call, held in a133servti.
        mustExist(a269sevid, {.table = "TIPOSERVTEC", .key = "ServTId", .caption = "Servicio Asignado"});
    }

    /// A display validates nothing by itself, yet it must show the client, also when the order is gone.
    void start() override
    {
        Transaction::start();
        // The base class may already have closed the screen, for instance through recordLoaded(),
        // and then there is nothing left to fill.
        if (mode() != Mode::DSP || isReleased())
            return;
        // Puts the caller's call and company back before the lookups that search by them run.
        a30llaid.reset();
        a2empid.reset();
        // Run for its side effect as well: the lookups on the key fill the client's data.
        if (!a52sertecn.passesRules())
            ReleaseAll();
    }

    void recordLoaded() override
    {
        // Opened for call 5, an order stored under call 8 gives 8 against 5 and is refused.
        // Without this check, saving it would move the order to call 5, since the given call is
        // what gets written.
        if (a30llaid.stored == a30llaid.value())
            return;
        vl_errmw("No es posible acceder al registro");
        ReleaseAll();
    }

    // Takes no notice of the mode, so an insert, an update and a delete count alike. Nothing sets
    // the flag back, so one completed write is enough for the whole run.
    void AfterTrn(Mode) override { av8confirm = true; }

    // Must stay above the fields: members are built in order of declaration, and a30llaid and
    // a2empid read it in their initializers.
    const ServiceCall call_;
    bool av8confirm = false;

    CVLRect client{this, {"Datos del Cliente"}};
    IdentityKey a52sertecn{this, "SerTecNro", "Numero Servicio"};
    GivenCall a30llaid{this, call_.key};
    // Has no column: the order stores only its call, and the company is shown for reference.
    NumberField a2empid{this, {.label = "Cliente", .initial = call_.company, .enabled = false}};
    TextField a155emnom{this, {.name = "Nombre del Cliente", .enabled = false, .beside = true, .width = 50}};
    TextField a9emptel{this, {.label = "Telefono", .length = 30, .enabled = false}};
    TextField a217llares{this, {.label = "Encargado", .enabled = false}};
    DateField a32llafech{this, {.label = "Fecha/Hora Llamada", .enabled = false}};
    TextField a33llahora{this, {.name = "Hora Llamada", .length = 10, .enabled = false, .beside = true}};
    HiddenField a133servti{this, 0};
    TextField a134servtd{this, {.label = "Servicio Solicitado", .length = 30, .enabled = false}};
    WrappedTextField a39lladscr{this, {}, {.label = "Descripcion Llamada", .length = 150, .enabled = false}};

    // These fields have columns but no visible control. They start a new order as pending with an
    // empty conclusion; pcargarconlusion() later writes the date, time and texts, and the state
    // when the service is concluded.
    HiddenField a60serest{this, "SerEst", "P"};
    HiddenField a62serfecr{this, "SerFecReal", QDate()};
    HiddenField a96serhorr{this, "SerHorReal", ""};
    HiddenField a63sersug{this, "SerSug", ""};
    HiddenField a64sercon{this, "SerCon", ""};
    HiddenField a292serest{this, "SerEstFin", ""};

    CVLRect assignment{this, {"Asignación de Servicio"}};
    TextField a56serdir{this, "SerDir", {.label = "Direccion del Cliente"}};
    NumberField a36tecid{this, "TecId", {.label = "Tecnico Asignado"}};
    HiddenField technician{this, 0}; ///< 0 unless the code is a technician's, so that nobody else's name shows.
    TextField a37tecnom{
        this, {.name = "Nombre del Tecnico", .enabled = false, .beside = true, .width = 40, .hint = "Buscar - F4"}};
    DateField a219servfe{this, "ServFecPrev", {.label = "Fecha/Hora Prevista"}};
    TextField a220serhor{this, "SerHorPrev", {.name = "Hora Prevista", .length = 10, .beside = true}};
    CVlComboBox a269sevid{this, "SevId", {.label = "Servicio Asignado"}, technicalServiceTypeChoices()};
    WrappedTextField a218sertec{this, "SerTecDesTarea", {.label = "Descripción Tarea", .length = 150}};
    NumberField a293sercuo{this, "SerCuot", {.label = "Cuotas"}};
    AmountField a221sertec{this, "SerTecCosto", {.label = "Monto ", .beside = true}};
    CVlComboBox a106sermon{this, "SerMoneda", {.label = "Moneda", .beside = true}, currencies};
};

} // namespace

bool tserviciotecnico(Mode mode, int order, ServiceCall call)
{
    CT7 screen(mode, call);
    screen.run(mode, order);
    return screen.confirmed();
}

} // namespace crm
