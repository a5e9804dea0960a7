#pragma once

#include "framework/controls/field.h"

namespace crm {

/// A row of another table that a field's value refers to.
struct Lookup {
    struct Fill {
        QString column;
        Field* field;
    };

    QString table;
    QString key;     ///< The column that holds the value.
    QString caption; ///< Names the table in the refusal.
    bool zeroPasses = false;
    std::vector<Fill> fills;   ///< Fields that show columns of the row; they are emptied when there is none.
    const Field* by = nullptr; ///< The field whose value is looked for, when it is not the one being checked.

    /// Reads the row for the value of `by` and fills the fields. False when there is none.
    bool read() const;
    /// Whether the value of `by` may be stored. Fills nothing.
    bool passes() const;

private:
    std::optional<Values> row() const;
};

} // namespace crm
