/*
 * Looks up the row that a field's value refers to: `read` copies its columns into other fields,
 * while `passes` only tests that it exists.
 */
#include "framework/transaction/lookup.h"

#include "framework/form/form.h"
#include "shell/data/error_routine.h"

namespace crm {

std::optional<Values> Lookup::row() const
{
    // The key comes first, so the column of `fills[0]` is cell 1 of the row, which is why `read`
    // adds 1.
    QStringList columns{key};
    for (const Fill& fill : fills)
        columns.append(fill.column);
    const QString sql =
        QString("SELECT [%1] FROM [%2] WITH (NOLOCK) WHERE [%3] = ?").arg(columns.join("], ["), table, key);
    return by->form().declare(sql).firstRow({by->value()});
}

bool Lookup::read() const
{
    const std::optional<Values> found = row();
    if (!found && databaseOutOfReach())
        return false; // What it showed stays until the row can be read.
    for (std::size_t index = 0; index < fills.size(); ++index)
        fills[index].field->set(found ? (*found)[index + 1] : Value());
    return found.has_value();
}

bool Lookup::passes() const
{
    return (zeroPasses && by->isEmpty()) || row();
}

} // namespace crm
