#include "techservice/record_conclusion.h"

#include "shell/data/statement.h"
#include "shell/messages.h"

namespace crm {

namespace {

/// Orders count only while their call exists and is of that company.
DbResult findOrders(ServiceCall call)
{
    return Statement("P00122", "SELECT T1.[SerTecNro] FROM [SERVICIOTECNICO] T1 WITH (NOLOCK)"
                               " INNER JOIN [LLAMADA] T2 WITH (NOLOCK) ON T2.[LlaId] = T1.[LlaId]"
                               " WHERE T1.[LlaId] = ? AND T2.[EmpId] = ?")
        .fetchFirst({call.key, call.company});
}

/// The write that finishes every order of the call.
Write pcambestservtecfin(int call)
{
    return {"P00174", "UPDATE [SERVICIOTECNICO] SET [SerEst] = ? WHERE [LlaId] = ?", {"F", call}};
}

} // namespace

bool pcargarconlusion(ServiceCall call, const Conclusion& conclusion)
{
    const DbResult found = findOrders(call);
    if (found == DbResult::NotFound)
        vl_errmw("No encuentra registro");
    if (found != DbResult::Done)
        return false;

    std::vector<Write> writes{
        {"P00125",
         "UPDATE [SERVICIOTECNICO] SET [SerFecReal] = ?, [SerHorReal] = ?, [SerCon] = ?, [SerSug] = ?"
         " WHERE [LlaId] = ?",
         {conclusion.date, conclusion.time, conclusion.text, conclusion.suggestion, call.key}}};
    if (conclusion.concluded)
        writes.push_back(pcambestservtecfin(call.key));
    return writeAndCommit(writes) && conclusion.concluded;
}

} // namespace crm
