/*
 * Keeps one contract of a company, including a copy of its document read from a file.
 * ClientDocument contributes the number and the company, and this class adds the terms, their
 * rules and the action that picks the file. The picked path goes into the file field, which
 * decides what is written to the column.
 */
#include "companies/companies.h"
#include "contracts/contracts.h"
#include "contracts/file_field.h"
#include "shell/dialogs.h"

namespace crm {

namespace {

const FileDialogOptions copyDialog{
    .folder = "C:/", .extensions = "txt", .caption = "Buscar", .buttonCaption = "Seleccionar"};

void requireDate(DateField& date, const QString& name)
{
    // An empty date passes this first rule and is caught by the second, so a missing date and one
    // out of range get different messages.
    date.requireStorableDate("Campo " + name + " fuera de rango");
    date.require("Introduzca la Fecha");
}

/// Keeps one contract, with a copy of the signed document.
class CT9 final : public ClientDocument {
public:
    CT9()
        : ClientDocument(
              {.object = 9, .caption = "Contrato", .table = "CONTRATO", .level = 8, .closesAfterInsert = true},
              {.keyColumn = "ContNro", .companyLabel = "Cliente "})
    {
        requireDate(a72contfec, "Fecha Inicial");
        requireDate(a73contfec, "Fecha Final");
        a75contmon.require("Introduzca Monto del Contrato");
        requireDate(a77fecalar, "Fecha Alarma");
        addAction({.caption = "Cargar Contrato", .with = &a268contco}, "Cargar Contrato", [this] { chooseCopy(); });
    }

private:
    void chooseCopy()
    {
        // The field keeps its path when vlselfile returns false.
        if (QString path; vlselfile(path, copyDialog))
            a268contco.enter(path);
    }

    CVLRect terms{this, {}};
    DateField a72contfec{this, "ContFecIni", {.label = "Fecha Inicial"}};
    DateField a73contfec{this, "ContFecFin", {.label = "Fecha Final", .beside = true}};
    HiddenField a74contdsc{this, "ContDscp", ""};
    AmountField a75contmon{this, "ContMon", {.label = "Monto"}};
    NumberField a279contcu{this, "ContCuot", {.label = "Cuotas"}};
    // The length limits the path, not the size of the file.
    FileField a268contco{this, "ContCop", {.label = "Copia Contrato", .length = 1024, .width = 40}};
    DateField a77fecalar{this, "FecAlar", {.label = "Fecha Alarma"}};
    CVlComboBox a76contest{this, "ContEst", {.label = "Estado ", .enabled = false}, contractStates()};
};

} // namespace

void tcontrato(Mode mode, int contract, std::optional<int> desde)
{
    CT9().run(mode, contract, desde);
}

} // namespace crm
