/*
 * Collects a query's conditions as functions and runs them anew for each clause, so that a
 * filter's value at load time counts. The overloads end in a condition with a parameter or in a
 * NOT EXISTS over a nested set. A function that returns nothing leaves its condition out.
 */
#include "framework/grid/conditions.h"

#include <algorithm>

namespace crm {

void Conditions::where(const QString& condition)
{
    whereAlways(condition, {});
}

void Conditions::where(const QString& condition, Parameter parameter)
{
    conditions_.push_back([condition, parameter = std::move(parameter)]() -> std::optional<Clause> {
        // One copy for each question mark: "A = ? OR B = ?" with 5 binds 5 and 5.
        if (const std::optional<Value> value = parameter())
            return Clause{condition, Values(condition.count(u'?'), *value)};
        return std::nullopt;
    });
}

void Conditions::whereNoneOf(const QString& from, Conditions conditions)
{
    conditions_.push_back([from, conditions = std::move(conditions)] {
        // With no inner condition in force the subquery has no WHERE, and a single row in the
        // tables makes this false.
        const Clause inner = conditions.whereClause();
        return Clause{"NOT EXISTS (SELECT 1 FROM " + from + inner.text + ")", inner.parameters};
    });
}

void Conditions::whereAlways(const QString& condition, Value value)
{
    where(condition, [value = std::move(value)] { return value; });
}

// Holds the filter by reference, so the filter must outlive these conditions.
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
        // A blank text would otherwise give a pattern such as "%%", which still drops the rows
        // with NULL.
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
        if (const std::optional<Clause> inForce = condition()) {
            // The brackets keep an OR inside its own condition: "A = ?" and "B = ? OR C = ?"
            // become " WHERE (A = ?) AND (B = ? OR C = ?)".
            clause.text += (clause.text.isEmpty() ? " WHERE (" : " AND (") + inForce->text + ")";
            // Appended in the order of the text, since markers are bound by position.
            clause.parameters.insert(clause.parameters.end(), inForce->parameters.begin(), inForce->parameters.end());
        }
    }
    return clause;
}

} // namespace crm
