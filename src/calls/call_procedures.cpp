/*
 * Holds two small database services for calls: one writes a call's state, the other reads a
 * company's name and contact.
 */
#include "calls/call_procedures.h"

#include "shell/data/statement.h"

namespace crm {

void pcamestllam(int call, CallState state)
{
    // The values follow the question marks: the state first, then the key.
    writeAndCommit({{"P00113", "UPDATE [LLAMADA] SET [LlamEsta] = ? WHERE [LlaId] = ?", {state, call}}});
}

Company pdevolvernom(int company)
{
    Statement byKey("P00082", "SELECT [EmNom], [EmpResp] FROM [EMPRESA] WITH (NOLOCK) WHERE [EmpId] = ?");
    const std::optional<Values> row = byKey.firstRow({company});
    // The key of the answer is then blank too, not the one asked for.
    if (!row)
        return {};
    return {.key = company, .name = row->front().toText(), .contact = row->back().toText()};
}

} // namespace crm
