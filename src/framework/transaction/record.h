#pragma once

#include "framework/controls/field.h"
#include "shell/data/statement.h"

namespace crm {

/// The row of a transaction's table, and the statements that read and write it. They are composed from the screen's
/// fields: the first is the key, and every other one that names a column is stored.
class Record {
public:
    /// How a write ended.
    enum class Outcome { Done, Changed, Locked, Duplicate, Failed };
    enum class Neighbour { First, Previous, AtOrAfter, Next, Last };

    Record(VLForm& form, QString table) : form_(form), table_(std::move(table)) {}

    const QString& table() const { return table_; }
    std::vector<Field*> fields() const;
    Field& key() const { return *fields().front(); }
    bool hasIdentityKey() const;

    /// The stored columns of the row with this key.
    std::optional<Values> read(const Value& key) const;
    /// Shows a row that `read` gave, and remembers it to detect another user's change.
    void show(const Values& row) const;
    /// The key of the row in that relation to the one shown.
    std::optional<Value> find(Neighbour neighbour, const Value& from) const;

    /// Writes the row and commits, or leaves the database as it was. Outside "INS" the row is first locked and
    /// compared with what was read. `alsoWrite` runs inside the same database transaction. Nothing is shown, so no lock
    /// is ever held while waiting for the user.
    Outcome write(Mode mode, const std::function<bool()>& alsoWrite) const;

private:
    struct Assignment {
        Field* field;
        Value value;
    };
    using Assignments = std::vector<Assignment>;

    std::vector<Field*> columns() const;
    QString selectByKey(const std::vector<Field*>& fields, const QString& hint) const;
    Outcome CheckTables() const;
    Outcome WriteToTbl(Mode mode, const Assignments& assignments) const;
    Outcome insert(Assignments assignments) const;
    Outcome execute(const QString& sql, const Values& parameters) const;

    VLForm& form_;
    QString table_;
};

} // namespace crm
