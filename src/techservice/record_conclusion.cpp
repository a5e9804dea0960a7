#include "techservice/record_conclusion.h"

#include "shell/data/statement.h"
#include "shell/messages.h"

namespace crm {

namespace {

/// Waits until no other user holds the call's orders, which count only while the call exists and is of that company.
/// It keeps no lock, so that nobody waits for the answer to a message.
DbResult waitForOrders(ServiceCall call)
{
    const DbResult found = Statement("P00122", "SELECT T1.[SerTecNro] FROM [SERVICIOTECNICO] T1 WITH (UPDLOCK)"
                                               " INNER JOIN [LLAMADA] T2 WITH (NOLOCK) ON T2.[LlaId] = T1.[LlaId]"
                                               " WHERE T1.[LlaId] = ? AND T2.[EmpId] = ?")
                               .fetchFirst({call.key, call.company});
    rollback();
    return found;
}

/// The write that finishes every order of the call.
Write pcambestservtecfin(int call)
{
    return {"P00174", "UPDATE [SERVICIOTECNICO] SET [SerEst] = ? WHERE [LlaId] = ?", {"F", call}};
}

} // namespace

bool pcargarconlusion(ServiceCall call, const Conclusion& conclusion)
{
    bool cancelled = false;
    vl_rptcw(cancelled); // The run starts here: Esc is heard once it has lasted a moment.
    const DbResult found = waitForOrders(call);
    if (found == DbResult::NotFound)
        vl_errmw("No encuentra registro");
    if (found != DbResult::Done || vl_rptcw(cancelled))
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
