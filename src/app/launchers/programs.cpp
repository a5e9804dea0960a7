/*
 * Turns a program's name into a call of the function that opens it. Callers such as the tree
 * launcher hand a name to runProgram, which searches one shared map and calls the entry that it
 * finds. The map can be changed through the reference that programs gives, so an entry added there
 * runs like the built-in ones.
 */
#include "app/launchers/programs.h"

#include "attention/attention.h"
#include "calls/calls.h"
#include "catalogs/contactstates/contactstates.h"
#include "catalogs/geography/geography.h"
#include "catalogs/products/products.h"
#include "catalogs/servicetypes/servicetypes.h"
#include "clients/clients.h"
#include "contracts/contracts.h"
#include "installations/installations.h"
#include "shell/messages.h"
#include "staff/staff.h"
#include "techservice/techservice.h"
#include "telemarketing/telemarketing.h"
#include "users/users.h"

namespace crm {

std::map<QString, Action>& programs()
{
    // Built at the first call and kept until the program ends, so a reference to it stays valid.
    static std::map<QString, Action> byName = {
        {"ttiposervicios", ttiposervicios},
        {"walarmas", walarmas},
        {"watncliente", watncliente},
        {"wciudad", wciudad},
        {"wdepartamentos", wdepartamentos},
        {"wdeplocalidad", wdeplocalidad},
        {"wempresas", wempresas},
        {"westados", westados},
        {"wpersonal", wpersonal},
        {"wproductos", wproductos},
        {"wrubros", wrubros},
        {"wserinstalacion", wserinstalacion},
        {"wservcontratos", wservcontratos},
        {"wserviciostecnicos", wserviciostecnicos},
        {"wservpresupuestos", wservpresupuestos},
        {"wservserviciostecnicos", wservserviciostecnicos},
        {"wtecnicos", wtecnicos},
        {"wtrabajarconcliente", wtrabajarconcliente},
        {"wtrabajarconllamadas", wtrabajarconllamadas},
        {"wusuarios", wusuarios},
    };
    return byName;
}

bool runProgram(const QString& name)
{
    // The search is exact and the keys are in lower case: " WEmpresas " is found as "wempresas",
    // but an entry added under the key "WEmpresas" would never be.
    const auto found = programs().find(name.trimmed().toLower());
    if (found == programs().end()) {
        vl_errmw("No existe el programa \"" + name.trimmed() + "\"");
        return false;
    }
    // True means that the program was found and called; what it then did is not looked at.
    found->second();
    return true;
}

} // namespace crm
