/*
 * Keeps one quote on top of the number and company that ClientDocument provides. The total is
 * derived from quantity and unit amount, when the amount is validated and when a record is loaded.
 */
#include "catalogs/products/products.h"
#include "companies/companies.h"
#include "contracts/contracts.h"

namespace crm {

namespace {

/// Keeps one quote: a quantity of a product, offered to a company.
class CT6 final : public ClientDocument {
public:
    CT6()
        : ClientDocument({.object = 6, .caption = "Presupuesto", .table = "PRESUPUESTO", .level = 5},
                         {.keyColumn = "PreNro", .companyLabel = "Cliente"})
    {
        mustExist(a16prodid, productLookup());
        a278presmo.whenValidated([this] { showTotal(); });
        a46prevenc.requireStorableDate("Campo Fecha Vencimiento fuera de rango");
        a46prevenc.require("No debe ser Nulo");
    }

private:
    void recordLoaded() override
    {
        // This override replaces the inherited one, which presets the company, so that one has to
        // be called explicitly.
        ClientDocument::recordLoaded();
        showTotal();
    }

    // Uses the same function as the list of quotes, so both show the same total for a record.
    void showTotal() { a49pretota.set(quoteTotal(a127presca.number(), a278presmo.number())); }

    CVLRect offer{this, {}};
    CVlComboBox a16prodid{this, "ProdId", {.label = "Producto:"}, productChoices()};
    NumberField a127presca{this, "PresCant", {.label = "Cantidad"}};
    NumberField a278presmo{this, "PresMont", {.label = "Monto:", .beside = true}};
    AmountField a49pretota{this, {.label = "Total", .length = 8, .enabled = false, .beside = true}};
    NumberField a277prescu{this, "PresCuota", {.label = "Cuotas"}};
    DateField a46prevenc{this, "PreVenc", {.label = "Vencimiento"}};
    // Holds the one-letter code itself, such as V, which the list of quotes shows as "Vendido".
    TextField a51presest{this, "PresEst", {.label = "Estado", .length = 1}};
};

} // namespace

void tpresupuesto(Mode mode, int quote, std::optional<int> desde)
{
    CT6().run(mode, quote, desde);
}

} // namespace crm
