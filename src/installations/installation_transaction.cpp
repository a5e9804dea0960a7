#include "catalogs/products/products.h"
#include "companies/companies.h"
#include "installations/installations.h"

namespace crm {

namespace {

/// Keeps one installation, and moves to others through the "Ver" menu.
class CT8 final : public ClientDocument {
public:
    CT8()
        : ClientDocument({.object = 8,
                          .caption = "Instalacion",
                          .table = "INSTALACION",
                          .level = 7,
                          .closesAfterInsert = true,
                          .browses = true},
                         {.keyColumn = "InsId", .companyLabel = "Cliente ", .showsTaxNumber = false})
    {
        mustExist(a16prodid, productLookup());
        a66insfech.requireStorableDate("Campo Fecha Instalacion fuera de rango");
        a66insfech.require("Intorduzca Fecha Instalacion");
        a67destipr.require("Intorduzca Descripcion");
        a69inscntt.require("Introduzca Cantidad");
        addCommand("Back", [this] { stepBack(); });
        bindKey(Qt::SHIFT | Qt::Key_Backtab, "Back");
    }

private:
    void DoSelect() override { browseToChosen(wvl0070); }
    /// "Eliminar" deletes nothing here: it only goes to the number.
    void DoDelete() override { readAgain(); }

    /// The way back from the first field leads over the number.
    void stepBack()
    {
        if (focus().current() == focus().firstActive())
            readAgain();
        focus().previous();
    }

    void readAgain()
    {
        if (mode() != Mode::UPD || !focus().leave())
            return;
        focus().restart();
        focus().SetFocus();
    }

    CVLRect work{this, {}};
    CVlComboBox a16prodid{this, "ProdId", {.label = "Producto"}, productChoices()};
    DateField a66insfech{this, "InsFecha", {.label = "Fecha Instalacion"}};
    TextField a67destipr{this, "DesTipRed", {.label = "Descripcion Red", .length = 50}};
    NumberField a69inscntt{this, "InsCntTer", {.label = "Cantidad Terminal", .length = 2}};
    AmountField a297instmo{this, "InstMonto", {.label = "Monto"}};
    NumberField a280instcu{this, "InstCuota", {.label = "Cuotas", .beside = true}};
    CVlComboBox a211instes{this, "InstEstad", {.label = "Estado"}, installationStates()};
};

} // namespace

void tinstalacion(Mode mode, int installation, std::optional<int> desde)
{
    CT8().run(mode, installation, desde);
}

} // namespace crm
