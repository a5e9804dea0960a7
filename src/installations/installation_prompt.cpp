#include "framework/list/prompt.h"
#include "installations/installations.h"

namespace crm {

namespace {

/// Lets the user choose an installation. Its numbers and its date filter from a value upwards.
class CW149 final : public Prompt<int> {
public:
    CW149()
        : Prompt({.object = 149, .caption = "Lista de Selección Instalacion", .centred = false, .hasPictures = false})
    {
        grid.where("[InsId] >= ?", av5cinsid);
        grid.where("[EmpId] >= ?", av6cempid);
        grid.where("[ProdId] >= ?", av7cprodid);
        grid.where("[InsFecha] >= ?", av8cinsfec);
        grid.whereStartsWith("[DesTipRed]", av9cdestip);
        grid.where("[InsCntTer] >= ?", av10cinscn);
        grid.whereStartsWith("[InstEstad]", av11cinste);
    }

private:
    int chosen() const override { return a65insid.number(); }

    NumberField av5cinsid{this, {.label = "Ins Id"}};
    NumberField av6cempid{this, {.label = "Empresa Id"}};
    NumberField av7cprodid{this, {.label = "Cod Producto"}};
    DateField av8cinsfec{this, {.label = "Fecha Instalacion"}};
    TextField av9cdestip{this, {.label = "Desc Red", .length = 50}};
    NumberField av10cinscn{this, {.label = "Cantidad Terminal", .length = 2}};
    TextField av11cinste{this, {.label = "Inst Estad", .length = 1}};

    CVlSubFile grid{this, {.statement = "W01492", .from = "[INSTALACION] WITH (NOLOCK)", .orderBy = "[InsId]"}};
    NumberColumn a65insid{grid, "[InsId]", {.header = " Ins Id ", .width = 90}};
    NumberColumn a2empid{grid, "[EmpId]", {.header = " Empresa Id ", .width = 110}};
    NumberColumn a16prodid{grid, "[ProdId]", {.header = " Cod Producto ", .width = 120}};
    DateColumn a66insfech{grid, "[InsFecha]", {.header = " Fecha Instalacion ", .width = 140}};
    NumberColumn a69inscntt{grid, "[InsCntTer]", {.header = " Cantidad Terminal ", .width = 140}};
};

} // namespace

int wvl0070()
{
    return CW149().choose();
}

} // namespace crm
