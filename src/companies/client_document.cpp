/*
 * Gives a transaction a key and a checked company, whose name and optional tax number are filled
 * in by the lookup. The company can be typed, prompted for, searched or preset by the caller of
 * run.
 */
#include "companies/client_document.h"

#include "companies/companies.h"

namespace crm {

ClientDocument::TaxNumber::TaxNumber(ControlOwner* owner)
    : a154emruc(owner, {.label = "Ruc/DV", .length = 8, .enabled = false}),
      a209empdv(owner, {.name = "DV", .length = 1, .enabled = false, .beside = true})
{
}

ClientDocument::ClientDocument(const Options& options, const Heading& heading)
    : Transaction(options), key_(this, heading.keyColumn), a2empid(this, "EmpId", {.label = heading.companyLabel})
{
    Lookup company = companyLookup();
    company.fills = {{"EmNom", &a155emnom}};
    if (heading.showsTaxNumber) {
        // The two fields must exist before their addresses go into the lookup.
        taxNumber_.emplace(this);
        company.fills.push_back({"EmRuc", &taxNumber_->a154emruc});
        company.fills.push_back({"EmpDV", &taxNumber_->a209empdv});
    }
    mustExist(a2empid, std::move(company));
    addPrompt(a2empid, wvl0010);
    addAction({.caption = "Buscar", .with = &a155emnom}, "Buscar", [this] { searchCompany(); });
}

void ClientDocument::run(Mode mode, int key, std::optional<int> desde)
{
    // Stored before the transaction starts, so that presetCompany can read it during the run.
    desde_ = desde;
    Transaction::run(mode, key);
}

void ClientDocument::presetCompany()
{
    // Tests whether a company was given, not its value, so a given 0 would be set too.
    if (desde_)
        a2empid.set(*desde_);
}

/// Wherever the user was, the focus then passes the company, whose check shows its data or refuses it.
void ClientDocument::searchCompany()
{
    a2empid.enter(wlistaparaclientes().key);
    if (focus().enter(a2empid))
        focus().next(Arrival::ByCode);
}

} // namespace crm
