#pragma once

#include "framework/controls/attribute.h"

#include <optional>

namespace crm {

/// The conditions of a grid's query. Filter values are always bound, never part of the text.
class Conditions {
public:
    /// The value for a condition's marker; nothing leaves the condition out of this load.
    using Parameter = std::function<std::optional<Value>()>;

    /// A condition with no marker.
    void where(const QString& condition);
    /// A condition whose markers all take the parameter's value.
    void where(const QString& condition, Parameter parameter);
    /// A condition that always holds a value, even an empty one.
    void whereAlways(const QString& condition, Value value);
    /// No row of these tables meets the conditions, which may refer to the grid's own tables.
    void whereNoneOf(const QString& from, Conditions conditions);

    // A filter that is 0, blank or the empty date sets no condition. "%" and "_" in a text are wildcards.

    void where(const QString& condition, const Attribute& filter);
    void whereStartsWith(const QString& expression, const Attribute& filter);
    /// The filter's leading blanks count.
    void whereContains(const QString& expression, const Attribute& filter);
    /// The filter's leading blanks do not count.
    void whereContainsTrimmed(const QString& expression, const Attribute& filter);

protected:
    struct Clause {
        QString text; ///< Empty, or " WHERE " and the conditions in force.
        Values parameters;
    };
    Clause whereClause() const;

private:
    /// Its text and values for this load, or nothing.
    using Condition = std::function<std::optional<Clause>()>;

    void whereLike(const QString& expression, const Attribute& filter, QString (*pattern)(const QString&));

    std::vector<Condition> conditions_;
};

} // namespace crm
