#include "framework/grid/conditions.h"

#include <algorithm>

namespace crm {

void Conditions::where(const QString& condition)
{
    whereAlways(condition, {});
}

void Conditions::where(const QString& condition, Parameter parameter)
{
    conditions_.push_back({condition, std::move(parameter)});
}

void Conditions::whereAlways(const QString& condition, Value value)
{
    where(condition, [value = std::move(value)] { return value; });
}

void Conditions::where(const QString& condition, const Attribute& filter)
{
    where(condition, [&filter]() -> std::optional<Value> {
        if (filter.isEmpty())
            return std::nullopt;
        return filter.type() == Value::Type::Date ? std::max(filter.date(), earliestDate) : filter.value();
    });
}

void Conditions::whereLike(const QString& expression, const Attribute& filter, QString (*pattern)(const QString&))
{
    where(expression + " LIKE ?", [&filter, pattern]() -> std::optional<Value> {
        if (filter.isEmpty())
            return std::nullopt;
        return pattern(filter.text());
    });
}

void Conditions::whereStartsWith(const QString& expression, const Attribute& filter)
{
    whereLike(expression, filter, [](const QString& text) -> QString { return text + "%"; });
}

void Conditions::whereContains(const QString& expression, const Attribute& filter)
{
    whereLike(expression, filter, [](const QString& text) -> QString { return "%" + text + "%"; });
}

void Conditions::whereContainsTrimmed(const QString& expression, const Attribute& filter)
{
    whereLike(expression, filter, [](const QString& text) -> QString { return "%" + text.trimmed() + "%"; });
}

Conditions::Clause Conditions::whereClause() const
{
    Clause clause;
    for (const Condition& condition : conditions_) {
        if (const std::optional<Value> value = condition.parameter()) {
            clause.text += (clause.text.isEmpty() ? " WHERE (" : " AND (") + condition.text + ")";
            clause.parameters.insert(clause.parameters.end(), condition.text.count(u'?'), *value);
        }
    }
    return clause;
}

} // namespace crm
