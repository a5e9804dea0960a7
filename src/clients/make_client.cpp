/*
 * Sets the client mark on one company and commits it at once.
 */
#include "clients/make_client.h"

#include "shell/data/statement.h"

namespace crm {

bool pcambiarcliente(int company)
{
    return writeAndCommit({{"P00102", "UPDATE [EMPRESA] SET [EmpCliSN] = 'S' WHERE [EmpId] = ?", {company}}});
}

} // namespace crm
