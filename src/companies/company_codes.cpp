/*
 * Builds the fixed code lists, the list of companies and the existence check that screens attach
 * to their fields.
 */
#include "companies/company_codes.h"

#include "companies/companies.h"

namespace crm {

ChoiceSource yesNoChoices()
{
    return {.entries = {{"S", "Si"}, {"N", "No"}}};
}

ChoiceSource companyStateChoices()
{
    return {.entries = {{1, "Activo"}, {2, "Inactivo"}}};
}

ChoiceSource companyTypeChoices()
{
    return {.entries = {{"S", "Sociedad"}, {"U", "Unipersonal"}}};
}

ChoiceSource companyChoices()
{
    // The key settles the order of companies that share a name.
    return {.query = "SELECT [EmpId], [EmNom] FROM [EMPRESA] WITH (NOLOCK) ORDER BY [EmNom], [EmpId]"};
}

Lookup companyLookup()
{
    return {.table = "EMPRESA", .key = "EmpId", .caption = "Empresa"};
}

} // namespace crm
