#include "catalogs/geography/geography.h"
#include "companies/companies.h"
#include "framework/controls/group.h"
#include "framework/list/work_panel.h"
#include "telemarketing/telemarketing.h"

namespace crm {

namespace {

// States and products are chosen by name, so that two of the same name count as one.
const ChoiceSource stateNames{
    .entries = {{"", "Todos"}},
    .query = "SELECT [EstDesc] FROM [ESTADO] WITH (NOLOCK) ORDER BY [EstDesc]",
};
const ChoiceSource productNames{
    .entries = {{"", "Todos"}},
    .query = "SELECT [ProdNom] FROM [PRODUCTO] WITH (NOLOCK) ORDER BY [ProdNom]",
};
const ChoiceSource clientFlags{.entries = {{"", "Todos"}, {"S", "Cliente"}, {"N", "Empresa"}}};

/// The contacts under this alias, with their states and products under the alias followed by "S" and "P".
QString contactsAs(const QString& alias)
{
    return QString("[TELEMARKETING] %1 WITH (NOLOCK)"
                   " INNER JOIN [ESTADO] %1S WITH (NOLOCK) ON %1S.[EstCod] = %1.[EstCod]"
                   " INNER JOIN [PRODUCTO] %1P WITH (NOLOCK) ON %1P.[ProdId] = %1.[ProdId]")
        .arg(alias);
}

const GridOptions companies{
    .statement = "W00386",
    .from = "[EMPRESA] E WITH (NOLOCK)",
    .orderBy = "E.[EmpId]",
    .height = 484,
};

const GridOptions latestContacts{
    .statement = "W003810",
    .from = contactsAs("T") + " INNER JOIN [EMPRESA] E WITH (NOLOCK) ON E.[EmpId] = T.[EmpId]"
                              " INNER JOIN [RUBRO] R WITH (NOLOCK) ON R.[RubroId] = E.[RubroId]",
    .orderBy = "E.[EmpId]",
    .height = 484,
    .loadAll = true,
    .name = "Últimos contactos",
};

/// A cell that can be typed over, until the next reload.
ColumnOptions editable(const QString& header, int width)
{
    return {.header = header, .width = width, .editable = true};
}

/// Lists the companies to call or, while a state or a product is chosen, each one's latest contact that matches.
class CW38 final : public WorkPanel {
public:
    CW38() : WorkPanel({.object = 38, .caption = "Empresas"})
    {
        filterCompanies(companyGrid);
        filterCompanies(contactGrid);
        keepLatestContacts();
        contactGrid.setVisible(false);

        reloadOnPick({&av16rubro, &av19empcli});
        for (CVlComboBox* filter : {&av17estado, &av18produc})
            filter->onPick([this, filter] { showView(!filter->isEmpty()); });
        av12emnom.whenValidated([this] { DoRefresh(); });

        addRecordButtons([this](Mode mode, int) { tempresa(mode, mode == Mode::INS ? 0 : currentCompany()); }, a2empid,
                         {.update = "Actualizar", .display = "Desplegar", .group = &companyButtons});
        addButton({.caption = "Detalle - F2", .place = ButtonPlace::Below}, [this] { showHistory(); });
        addEvent("Detalle", [this] { showHistory(); });
        bindKey(Qt::Key_F2, "Detalle");
    }

private:
    void filterCompanies(Conditions& query) const
    {
        query.whereStartsWith("E.[EmNom]", av12emnom);
        query.where("E.[RubroId] = ?", av16rubro);
        query.where("E.[EmpCliSN] = ?", av19empcli);
    }

    /// By the keys that have the chosen names, so that no text is compared for each contact.
    void filterContacts(Conditions& query, const QString& alias) const
    {
        query.where(alias + ".[EstCod] IN (SELECT [EstCod] FROM [ESTADO] WITH (NOLOCK) WHERE [EstDesc] = ?)",
                    av17estado);
        query.where(alias + ".[ProdId] IN (SELECT [ProdId] FROM [PRODUCTO] WITH (NOLOCK) WHERE [ProdNom] = ?)",
                    av18produc);
    }

    /// A company's latest contact is the matching one that no other matching one follows, by date and then by key.
    void keepLatestContacts()
    {
        Conditions later;
        later.where("L.[EmpId] = T.[EmpId] AND L.[TeleFecha] >= T.[TeleFecha]");
        later.where("L.[TeleFecha] > T.[TeleFecha] OR L.[TeleCod] > T.[TeleCod]");
        filterContacts(later, "L");

        filterContacts(contactGrid, "T");
        contactGrid.whereNoneOf(contactsAs("L"), later);
        // The arrow keys can take both lists to "Todos" without a pick, and so without leaving this view.
        contactGrid.where("1 = 0", [this] {
            return av17estado.isEmpty() && av18produc.isEmpty() ? std::optional(Value()) : std::nullopt;
        });
    }

    void showView(bool ofContacts)
    {
        companyGrid.setVisible(!ofContacts);
        companyButtons.setVisible(!ofContacts);
        contactGrid.setVisible(ofContacts);
        if (!ofContacts) {
            for (CVlComboBox* filter : {&av16rubro, &av17estado, &av19empcli, &av18produc})
                filter->reset();
        }
        requestReload();
    }

    int currentCompany() const { return (contactGrid.isVisible() ? contactedCompany : a2empid).number(); }

    void showHistory() const
    {
        if (contactGrid.isVisible())
            wdettelememp(contactedKey.number(), contactedName.text());
        else
            wdettelememp(av11empid.number(), av5empnom.text());
    }

    CVLRect companyButtons{this, {.title = "Trabajar Con Empresas"}};

    CVlComboBox av16rubro{this, {.label = "Rubro"}, withAll(sectorChoices())};
    CVlComboBox av17estado{this, {.label = "Estados"}, stateNames};
    TextField av12emnom{this, {.label = "Empresa", .length = 50}};
    CVlComboBox av19empcli{this, {.label = "Clientes"}, clientFlags};
    CVlComboBox av18produc{this, {.label = "Producto"}, productNames};

    CVlSubFile companyGrid{this, companies};
    NumberColumn a2empid{companyGrid, "E.[EmpId]", {.header = " Cod Empresa ", .width = 73}};
    TextColumn a155emnom{companyGrid, "E.[EmNom]", {.header = " Nombre ", .width = 210}};
    TextColumn a9emptel{companyGrid, "E.[EmpTel]", {.header = " Telefono ", .width = 145}};
    TextColumn a6empresp{companyGrid, "E.[EmpResp]", {.header = " Contacto ", .width = 155}};
    CodedColumn a79rubroid{companyGrid, "E.[RubroId]", {.header = " Rubro ", .width = 147}, sectorChoices()};
    TextColumn a11emphora{companyGrid, "E.[EmpHorAtn]", {.header = " Horario Aten ", .width = 100}};
    NumberColumn a143emptel{companyGrid, "E.[EmpTelSN]", {.header = " Cant Llamadas ", .width = 83}};
    NumberColumn av11empid{companyGrid, "E.[EmpId]", editable(" Empresa Id ", 61)};
    TextColumn av5empnom{companyGrid, "E.[EmNom]", editable(" Nombre ", 257)};

    CVlSubFile contactGrid{this, latestContacts};
    NumberColumn contactedCompany{contactGrid, "E.[EmpId]"}; ///< The row's own, whatever is typed over the shown key.
    NumberColumn contactedKey{contactGrid, "E.[EmpId]", editable(" Empresa Id ", 63)};
    TextColumn contactedName{contactGrid, "E.[EmNom]", editable(" Nombre ", 189)};
    TextColumn av15empres{contactGrid, "E.[EmpResp]", editable(" Contacto ", 116)};
    TextColumn av10estdes{contactGrid, "TS.[EstDesc]", editable(" Estado Descripcion ", 168)};
    TextColumn av8prodnom{contactGrid, "TP.[ProdNom]", editable(" Desc Producto ", 151)};
    TextColumn av20rubrod{contactGrid, "R.[RubroDscp]", editable(" Rubro Dsc ", 104)};
};

} // namespace

void wempresas()
{
    showScreen<CW38>();
}

} // namespace crm
