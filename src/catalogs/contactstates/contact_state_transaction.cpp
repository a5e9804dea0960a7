/*
 * Defines the form for one row of ESTADO, which testado opens in the given mode.
 */
#include "catalogs/contactstates/contactstates.h"
#include "framework/transaction/transaction.h"

namespace crm {

namespace {

/// Keeps one contact state.
class CT31 final : public Transaction {
public:
    CT31() : Transaction({.object = 31, .caption = "Estado", .table = "ESTADO", .level = 21})
    {
        // If a TELEMARKETING row carries state 4, deleting state 4 is refused, so no contact loses
        // its state.
        refuseDeleteWhileUsedBy("TELEMARKETING", "EstCod", "Tele Marketing");
    }

private:
    IdentityKey a226estcod{this, "EstCod"};
    TextField a227estdes{this, "EstDesc", {.label = "Descripcion", .length = 50}};
};

} // namespace

void testado(Mode mode, int state)
{
    CT31().run(mode, state);
}

} // namespace crm
