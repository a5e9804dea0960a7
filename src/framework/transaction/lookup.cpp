#include "framework/transaction/lookup.h"

#include "framework/form/form.h"

namespace crm {

bool Lookup::read() const
{
    QStringList columns{key};
    for (const Fill& fill : fills)
        columns.append(fill.column);
    const QString sql =
        QString("SELECT [%1] FROM [%2] WITH (NOLOCK) WHERE [%3] = ?").arg(columns.join("], ["), table, key);
    const std::optional<Values> row = by->form().declare(sql).firstRow({by->value()});
    for (std::size_t index = 0; index < fills.size(); ++index)
        fills[index].field->set(row ? (*row)[index + 1] : Value());
    return row.has_value();
}

} // namespace crm
