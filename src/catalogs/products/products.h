#pragma once

#include "framework/controls/choice_field.h"
#include "framework/form/mode.h"
#include "framework/transaction/lookup.h"

// The products that the firm offers and installs.

namespace crm {

void wproductos();
void tproducto(Mode mode, int product);

/// All products, by name.
inline ChoiceSource productChoices()
{
    return {.query = "SELECT [ProdId], [ProdNom] FROM [PRODUCTO] WITH (NOLOCK) ORDER BY [ProdNom], [ProdId]"};
}

inline Lookup productLookup()
{
    return {.table = "PRODUCTO", .key = "ProdId", .caption = "Producto"};
}

} // namespace crm
