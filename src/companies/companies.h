#pragma once

#include "companies/client_document.h"
#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"
#include "framework/transaction/lookup.h"

// The register of companies, prospects and clients alike, and the two lists from which one is chosen.

namespace crm {

/// A company as it is handed to another screen; 0 and blanks for none.
struct Company {
    int key = 0;
    QString name;
    QString contact;
};

/// Keeps one company. The result is the new company after an insert, and otherwise none.
Company tempresa(Mode mode, int key);

/// The prompt with seven filters: the key of the company chosen, or 0.
int wvl0010();
/// The list by name: the company chosen, or the one just created with "Nuevo".
Company wlistaparaclientes();

/// All companies, by name.
ChoiceSource companyChoices();
/// The codes of `EmpTipEmp`.
ChoiceSource companyTypeChoices();
/// The check that a company exists.
Lookup companyLookup();

} // namespace crm
