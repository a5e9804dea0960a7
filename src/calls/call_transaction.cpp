/*
 * Runs the form that records and maintains a call. The constructor registers rules and handlers,
 * and most of the work happens later, as fields are validated. The company drives the rest: it
 * opens the service type, sets the state of a new call and brings the name and the contact, while
 * the service type decides whether the technical type shows. recordLoaded brings a stored record's
 * fields into the same condition.
 */
#include "calls/call_procedures.h"
#include "catalogs/servicetypes/servicetypes.h"
#include "framework/controls/edit_box.h"
#include "framework/transaction/transaction.h"
#include "shell/data/server_clock.h"
#include "shell/dates.h"
#include "staff/staff.h"
#include "users/users.h"

namespace crm {

namespace {

/// Keeps one call: who took it and for whom, who called and what they want.
class CT5 final : public Transaction {
public:
    CT5() : Transaction({.object = 5, .caption = "Llamada", .table = "LLAMADA", .level = 4, .closesAfterInsert = true})
    {
        a30llaid.whenValidated([this] { stampNewCall(); });
        addStaffRules();
        addCompanyRules();
        addServiceRules();
        a39lladscr.require("Debe dejar un Mensaje");
        refuseDeleteWhileUsedBy("SERVICIOTECNICO", "LlaId", "Servicio Tecnico");

        addPrompt(a2empid, wvl0010);
        addAction({.caption = "Buscar", .with = &a2empid}, "ListaCliente", [this] { chooseCompany(); });
    }

private:
    void addStaffRules()
    {
        mustExistInAll(a81usuid, userLookups());
        mustExist(
            a299usudes,
            {.table = "PERSONAL", .key = "Percod", .caption = "Usuario para", .fills = {{"DptoId", &a301usudes}}});
        // Checks the department that the lookup above has just put in a301usudes, not the person,
        // so it must come second. Together they lead from the person to the department's name.
        mustExist(a299usudes, {.table = "DEPARTAMENTO",
                               .key = "DptoId",
                               .caption = "Usuario para",
                               .fills = {{"DptoNom", &a302usudes}},
                               .by = &a301usudes});
    }

    void addCompanyRules()
    {
        Lookup company = companyLookup();
        // Key 0 stands for a caller from no registered company and must pass, though no row has to
        // exist for it.
        company.zeroPasses = true;
        mustExist(a2empid, company);
        a2empid.whenValidated([this] { followCompany(); });
        a2empid.whenValidated([this] { lookUpChangedCompany(); });
        a216llacli.skipWhen([this] { return mode() == Mode::UPD; });
        // Without a company the contact is skipped even on a new call; the name is not, as it can
        // then only be typed.
        a217llares.skipWhen([this] { return mode() == Mode::UPD || a2empid.isEmpty(); });
    }

    void addServiceRules()
    {
        a265tipser.skipWhen([this] { return a2empid.isEmpty(); });
        mustExist(a265tipser,
                  {.table = "TIPOSERVICIOS", .key = "TipServID", .caption = "Tipos de  Servicios", .zeroPasses = true});
        a265tipser.whenValidated([this] { followServiceType(); });

        Lookup technicalType = technicalServiceTypeLookup();
        technicalType.zeroPasses = true;
        mustExist(a133servti, technicalType);
        // Run once here so that the technical type's visibility already fits the service type
        // before any validation.
        followServiceType();
    }

    /// The state is open until the company has been checked.
    void recordStarted() override { a205llames.set(0); }

    void recordLoaded() override
    {
        // With the memory back at 0, the next company validated, unless it is 0, is looked up
        // anew, even if the record before had the same one.
        av13client = 0;
        followCompany();
        followServiceType();
    }

    void stampNewCall()
    {
        // A stored call keeps the date and the time at which it was taken.
        if (mode() != Mode::INS)
            return;
        // One reading of the clock serves both fields, so the date and the time cannot fall on
        // different sides of midnight.
        const Value now = vlsvr("Now");
        a32llafech.set(now);
        a33llahora.set(vldtttoc(now, 0, 5));
    }

    /// A call from no registered company asks for no service, so it is finished as soon as it is taken.
    void followCompany()
    {
        a265tipser.setEnabled(!a2empid.isEmpty());
        // With a company, only a new call is set to pending; in other modes the stored state
        // stays, so looking at a call in process does not reopen it.
        if (a2empid.isEmpty()) {
            a265tipser.set(0);
            a205llames.set(FinishedCall);
        } else if (mode() == Mode::INS) {
            a205llames.set(PendingCall);
        }
    }

    // In recordLoaded this has to follow followCompany, which may have set the service type to 0.
    void followServiceType() { a133servti.setVisible(a265tipser.number() == TechnicalService); }

    /// A name or a contact typed by hand stays for as long as the company does.
    void lookUpChangedCompany()
    {
        // The exchange stores the new key and compares the old one with it. From 0 to 7 the lookup
        // runs; from 7 to 7 it returns here and typed text stays; from 0 to 0 a name typed for an
        // unregistered caller stays as well.
        if (std::exchange(av13client, a2empid.number()) == a2empid.number())
            return;
        const Company company = pdevolvernom(a2empid.number());
        a216llacli.set(company.name);
        a217llares.set(company.contact);
    }

    void chooseCompany()
    {
        const Company company = wlistaparaclientes();
        a216llacli.enter(company.name);
        a2empid.enter(company.key);
        a217llares.enter(company.contact);
        a217llares.VLSetFocus();
    }

    int av13client = 0; ///< The company whose name and contact were last looked up.

    CVLRect reception{this, {}};
    IdentityKey a30llaid{this, "LlaId"};
    DateField a32llafech{this, "LlaFecha", {.label = "Fecha ", .enabled = false}};
    TextField a33llahora{this, "LlaHora", {.label = "Hora ", .length = 10, .enabled = false, .beside = true}};
    CVlComboBox a81usuid{this, "UsuId", {.label = "Recibido por"}, staffChoices()};
    CVlComboBox a299usudes{this, "UsuDes", {.label = "Para"}, staffChoices()};
    // Carries the department's key from the first staff lookup to the second.
    HiddenField a301usudes{this, 0};
    TextField a302usudes{this, {.label = "Departamento", .length = 30, .enabled = false, .width = 34}};

    CVLRect caller{this, {}};
    TextField a216llacli{this, "LlaCliNom", {.label = "Empresa"}};
    NumberField a2empid{this, "EmpId", {.name = "Código de Empresa", .beside = true}};
    TextField a217llares{this, "LlaResp", {.label = "Encargado"}};

    CVLRect request{this, {}};
    CVlComboBox a265tipser{this, "TipServID", {.label = "Tipo de Servicio"}, withBlank(serviceTypeChoices())};
    CVlComboBox a133servti{this,
                           "ServTId",
                           {.name = "Tipo de Servicio Técnico", .beside = true},
                           withBlank(technicalServiceTypeChoices())};
    // Disabled, so the user cannot pick a state here: it follows from the company, and pcamestllam
    // changes it from outside this form.
    CVlComboBox a205llames{this, "LlamEsta", {.label = "Estado", .enabled = false}, callStateChoices()};
    WrappedTextField a39lladscr{this, "LlaDscrip", {.label = "Mensaje", .length = 150}};
};

} // namespace

void tllamada(Mode mode, int call)
{
    // The form object lives for this one statement, so run must be finished with it when it
    // returns.
    CT5().run(mode, call);
}

} // namespace crm
