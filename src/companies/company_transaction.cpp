/*
 * Keeps one row of EMPRESA and gives the caller the new company after an insert. The constructor
 * registers the rules of the fields first, then the tables whose rows prevent a deletion. The city
 * leads to its department, and the answer about the responsible accountant switches the
 * accountant's field on or off, on validation as well as on loading. AfterTrn fills the result,
 * which tempresa returns once run() has ended.
 */
#include "catalogs/geography/geography.h"
#include "companies/companies.h"
#include "companies/company_codes.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

const ChoiceSource cities{.query = "SELECT [CiudId], [CiuDes] FROM [CIUDAD] WITH (NOLOCK) ORDER BY [CiuDes], [CiudId]"};

/// The long fields share one width, so that their right edges line up.
constexpr int wide = 46;

/// Keeps one company.
class CT1 final : public Transaction {
public:
    // Closing after an insert lets the new company go straight back to the list that asked for it.
    CT1() : Transaction({.object = 1, .caption = "Empresa", .table = "EMPRESA", .closesAfterInsert = true})
    {
        addRules();
        addReferenceChecks();
    }

    // Keeps key 0 and blanks unless an insert succeeds, so callers can tell from the key whether
    // there is a new company.
    Company inserted;

private:
    void addRules()
    {
        for (Field* field : {&empdir, &a6empresp, &a9emptel, &a11emphora})
            field->require("Dede ingresar el Dato");

        // The city's row supplies the department code that the next check looks up, so the two
        // must stay in this order. If city 12 has DeparCod 3, this check puts 3 in a197deparc, and
        // the next one finds department 3 and puts its name in a198depard.
        mustExist(a199ciudid,
                  {.table = "CIUDAD", .key = "CiudId", .caption = "Ciudad", .fills = {{"DeparCod", &a197deparc}}});
        mustExist(a199ciudid, {.table = "DEPARTATLOCALIDAD",
                               .key = "DeparCod",
                               .caption = "Departamento",
                               .fills = {{"DeparDes", &a198depard}},
                               .by = &a197deparc});

        empconres.whenValidated([this] { switchAccountant(); });
        // The responsible accountant is itself a row of EMPRESA. Zero has to pass because the
        // field also offers a blank choice, which names no company.
        mustExist(a224conres,
                  {.table = "EMPRESA", .key = "EmpId", .caption = "Contador Responsable", .zeroPasses = true});

        mustExist(a79rubroid, {.table = "RUBRO", .key = "RubroId", .caption = "Rubro"});
        a79rubroid.require("Dede ingresar Rubro");
    }

    void addReferenceChecks()
    {
        // EMPRESA refers to itself here: while company 7 has ConRespId 3, company 3 cannot be
        // deleted.
        refuseDeleteWhileUsedBy("EMPRESA", "ConRespId", "Empresa");
        refuseDeleteWhileUsedBy("CUOTAS", "EmpId", "Cuotas");
        refuseDeleteWhileUsedBy("FACTURASERVICIO", "EmpId", "Factura Servicio");
        refuseDeleteWhileUsedBy("RECIBO", "EmpId", "Recibo");
        refuseDeleteWhileUsedBy("CONTRATO", "EmpId", "Contrato");
        refuseDeleteWhileUsedBy("INSTALACION", "EmpId", "Instalacion");
        refuseDeleteWhileUsedBy("PRESUPUESTO", "EmpId", "Presupuesto");
        refuseDeleteWhileUsedBy("LLAMADA", "EmpId", "Llamada");
        refuseDeleteWhileUsedBy("TELEMARKETING", "EmpId", "Tele Marketing");
    }

    /// A disabled accountant is still checked and stored.
    void switchAccountant() { a224conres.setEnabled(empconres.text() != "N"); }

    // The rule on empconres acts on validation, so a record that has just been loaded needs the
    // switch set here to match its stored answer.
    void recordLoaded() override { switchAccountant(); }

    void AfterTrn(Mode mode) override
    {
        // An update or a deletion leaves the result empty, since only an insert has a new company
        // to report.
        if (mode == Mode::INS)
            inserted = {a2empid.number(), a155emnom.text(), a6empresp.text()};
    }

    CVLRect identity{this, {.title = "Identificación"}};
    IdentityKey a2empid{this, "EmpId"};
    TextField a154emruc{this, "EmRuc", {.label = "Ruc/DV", .length = 8}};
    NumberField a209empdv{this, "EmpDV", {.name = "DV", .length = 1, .beside = true}};
    TextField a155emnom{this, "EmNom", {.label = "Nombre", .length = 50, .width = wide}};
    CVlComboBox a144emptip{this, "EmpTipEmp", {.label = "Tipo", .initial = "S"}, companyTypeChoices()};

    CVLRect location{this, {.title = "Ubicación", .beside = true}};
    TextField empdir{this, "EmpDir", {.label = "Direccion", .length = 50, .width = wide}};
    CVlComboBox a199ciudid{this, "CiudId", {.label = "Ciudad", .width = wide}, cities};
    // Bound to no column of EMPRESA. It only carries the department code from the city check to
    // the department check.
    HiddenField a197deparc{this, 0};
    TextField a198depard{this, {.label = "Departamento", .length = 50, .enabled = false, .width = wide}};

    CVLRect people{this, {.title = "Responsables"}};
    TextField a6empresp{this, "EmpResp", {.label = "Contacto", .length = 50, .width = wide}};
    CVlComboBox empconres{this, "EmpConRes", {.label = "Contador Responsable S/N", .initial = "S"}, yesNoChoices()};
    CVlComboBox a224conres{this,
                           "ConRespId",
                           {.label = "Nombre", .name = "Nombre del contador", .width = wide},
                           withBlank(companyChoices())};

    CVLRect business{this, {.title = "Datos comerciales", .beside = true}};
    CVlComboBox a13empclis{this, "EmpCliSN", {.label = "ClienteS/N", .initial = "S"}, yesNoChoices()};
    CVlComboBox a272empest{this, "EmpEst", {.label = "Estado", .initial = 1, .beside = true}, companyStateChoices()};
    HiddenField emptelsn{this, "EmpTelSN", 0}; ///< The count of telemarketing contacts.
    TextField empcorreo{this, "EmpCorreo", {.label = "Correo", .length = 50, .width = wide}};
    CVlComboBox a79rubroid{this, "RubroId", {.label = "Rubro ID", .width = wide}, sectorChoices()};

    CVLRect telephones{this, {.title = "Teléfonos"}};
    TextField a9emptel{this, "EmpTel", {.label = "Telefono", .length = 30, .width = wide}};
    TextField empcel{this, "EmpCel", {.label = "Celular", .length = 30, .width = wide}};

    CVLRect hours{this, {.title = "Atención", .beside = true}};
    TextField a11emphora{this, "EmpHorAtn", {.label = "Horario Atencion", .length = 30, .width = wide}};
};

} // namespace

Company tempresa(Mode mode, int key)
{
    CT1 screen;
    screen.run(mode, key);
    return screen.inserted;
}

} // namespace crm
