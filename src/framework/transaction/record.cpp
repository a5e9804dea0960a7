/*
 * Composes and runs the statements for one table row from the fields of the form. `read` fetches a
 * row, and `show` puts it on the screen and keeps each value in `stored`. `write` later has
 * `CheckTables` lock the row and compare it with those values before `WriteToTbl` changes it. Rows
 * are matched to fields by position, so `columns` must give the same order each time.
 */
#include "framework/transaction/record.h"

#include "framework/form/form.h"
#include "framework/transaction/identity_key.h"
#include "shell/messages.h"

#include <QScopeGuard>

namespace crm {

namespace {

Record::Outcome outcomeOf(DbResult result)
{
    using enum Record::Outcome;
    switch (result) {
    case DbResult::Done:
        return Done;
    case DbResult::Duplicate:
        return Duplicate;
    case DbResult::Locked:
        return Locked;
    // `NotFound` ends here too; `CheckTables` handles it before calling this.
    default:
        return Failed;
    }
}

QString quoted(const Field& field)
{
    return "[" + field.column() + "]";
}

} // namespace

std::vector<Field*> Record::fields() const
{
    // The order of the form's controls decides which field is the key, and `key` needs at least
    // one field to be there.
    std::vector<Field*> fields;
    for (Control* control : form_.controls()) {
        if (auto* field = dynamic_cast<Field*>(control))
            fields.push_back(field);
    }
    return fields;
}

bool Record::hasIdentityKey() const
{
    return dynamic_cast<const IdentityKey*>(&key()) != nullptr;
}

/// The stored fields other than the key.
std::vector<Field*> Record::columns() const
{
    std::vector<Field*> stored = fields();
    stored.erase(stored.begin());
    std::erase_if(stored, [](const Field* field) { return field->column().isEmpty(); });
    return stored;
}

/// Selects the key and then these fields.
QString Record::selectByKey(const std::vector<Field*>& fields, const QString& hint) const
{
    // The key is both the first cell and the condition. With key `a` and field `b` this gives
    // `SELECT [a], [b] FROM [t] WITH (NOLOCK) WHERE [a] = ?`.
    QStringList names{quoted(key())};
    for (const Field* field : fields)
        names.append(quoted(*field));
    return QString("SELECT %1 FROM [%2] WITH (%3) WHERE %4 = ?").arg(names.join(", "), table_, hint, names.front());
}

std::optional<Values> Record::read(const Value& key) const
{
    return form_.declare(selectByKey(columns(), "NOLOCK")).firstRow({key});
}

void Record::show(const Values& row) const
{
    // Walks the cells in step with `columns`, after the key's own.
    auto cell = row.begin();
    key().set(*cell++);
    key().stored = key().value();
    QString fault;
    for (Field* field : columns()) {
        // Only the first fault is kept, so one message is shown at the end.
        if (fault.isEmpty())
            fault = cell->fileFault();
        // Converted to the field's type, as `CheckTables` does with the row it reads, so that the
        // two compare alike.
        field->stored = (cell++)->as(field->type());
        field->showStored(field->stored);
    }
    // A copy that could not be written out is a local fault: the rest of the row is shown all the same.
    if (!fault.isEmpty())
        vl_errmw("No se pudo escribir la copia del archivo en " + fault);
}

// With keys 3, 5 and 9 and `from` 5, `Previous` gives 3, `AtOrAfter` 5 and `Next` 9.
std::optional<Value> Record::find(Neighbour neighbour, const Value& from) const
{
    static const std::map<Neighbour, const char*> queries{
        {Neighbour::First, "SELECT MIN(%1) FROM [%2] WITH (NOLOCK)"},
        {Neighbour::Previous, "SELECT MAX(%1) FROM [%2] WITH (NOLOCK) WHERE %1 < ?"},
        {Neighbour::AtOrAfter, "SELECT MIN(%1) FROM [%2] WITH (NOLOCK) WHERE %1 >= ?"},
        {Neighbour::Next, "SELECT MIN(%1) FROM [%2] WITH (NOLOCK) WHERE %1 > ?"},
        {Neighbour::Last, "SELECT MAX(%1) FROM [%2] WITH (NOLOCK)"},
    };
    const QString sql = QString(queries.at(neighbour)).arg(quoted(key()), table_);
    // One parameter for each marker: none for `First` and `Last`, one for the others.
    const std::optional<Values> row = form_.declare(sql).firstRow(Values(sql.count(u'?'), from));
    // `MIN` and `MAX` over no rows still return a row, holding a null.
    if (!row || row->front().isNull())
        return std::nullopt;
    return row->front().as(key().type());
}

Record::Outcome Record::write(Mode mode, const std::function<bool()>& alsoWrite) const
{
    Assignments assignments;
    for (Field* field : mode == Mode::DLT ? std::vector<Field*>() : columns()) {
        if (std::optional<Value> value = field->valueToWrite())
            assignments.push_back({field, std::move(*value)});
    }

    // Runs on every way out but success, exceptions included. The key is put back because `insert`
    // may already have set it to a number that the rollback makes void.
    auto undo = qScopeGuard([this, keyBefore = key().value()] {
        rollback();
        key().set(keyBefore);
    });
    // A new row has nothing to lock or compare.
    Outcome outcome = mode == Mode::INS ? Outcome::Done : CheckTables();
    if (outcome == Outcome::Done)
        outcome = WriteToTbl(mode, assignments);
    // Comes after the row's own statement, so `alsoWrite` can use a key that the database has just
    // assigned. If it answers false, nothing is committed.
    if (outcome == Outcome::Done)
        outcome = alsoWrite() ? outcomeOf(commit(OnFailure::Return)) : Outcome::Failed;
    if (outcome != Outcome::Done)
        return outcome;

    undo.dismiss();
    // Only now is the row committed. The next write compares with these values, so without this it
    // would take the user's own change for another's.
    for (const auto& [field, value] : assignments)
        field->stored = value;
    return outcome;
}

Record::Outcome Record::CheckTables() const
{
    std::vector<Field*> compared = columns();
    std::erase_if(compared, [](const Field* field) { return !field->isCompared(); });

    // `UPDLOCK` is held until the commit or rollback, so nobody else can change the row between
    // the comparison and the write.
    Statement lock = form_.declare(selectByKey(compared, "UPDLOCK"), OnFailure::Return);
    const DbResult result = lock.fetchFirst({key().value()});
    // A row that is gone was deleted by someone else, which counts as a change.
    if (result != DbResult::Done)
        return result == DbResult::NotFound ? Outcome::Changed : outcomeOf(result);
    const auto isUnchanged = [](const Field* field, const Value& now) {
        return now.as(field->type()) == field->stored;
    };
    // Skips the key's cell. With no field to compare, it is enough that the row exists.
    return std::equal(compared.begin(), compared.end(), lock.row().begin() + 1, isUnchanged) ? Outcome::Done
                                                                                             : Outcome::Changed;
}

Record::Outcome Record::WriteToTbl(Mode mode, const Assignments& assignments) const
{
    if (mode == Mode::INS)
        return insert(assignments);
    const QString byKey = " WHERE " + quoted(key()) + " = ?";
    if (mode == Mode::DLT)
        return execute("DELETE FROM [" + table_ + "]" + byKey, {key().value()});

    QStringList settings;
    Values parameters;
    for (const auto& [field, value] : assignments) {
        settings.append(quoted(*field) + " = ?");
        parameters.push_back(value);
    }
    // Goes last because the marker of the `WHERE` follows those of the `SET`.
    parameters.push_back(key().value());
    return execute("UPDATE [" + table_ + "] SET " + settings.join(", ") + byKey, parameters);
}

Record::Outcome Record::insert(Assignments assignments) const
{
    // An identity column is left out because the database numbers it; any other key is stored like
    // the rest. `assignments` is a copy, so the caller's list does not gain the key.
    if (!hasIdentityKey())
        assignments.push_back({&key(), key().value()});
    QStringList names;
    Values parameters;
    for (const auto& [field, value] : assignments) {
        names.append(quoted(*field));
        parameters.push_back(value);
    }
    const QString markers = QStringList(names.size(), "?").join(", ");
    const Outcome outcome =
        execute(QString("INSERT INTO [%1] (%2) VALUES (%3)").arg(table_, names.join(", "), markers), parameters);
    if (outcome != Outcome::Done || !hasIdentityKey())
        return outcome;

    // Must directly follow the insert on the same connection: another insert into a table with an
    // identity column would replace the number.
    Statement identity = form_.declare("SELECT @@IDENTITY ", OnFailure::Return);
    const DbResult result = identity.fetchFirst();
    if (result == DbResult::Done)
        key().set(identity.row().front());
    return outcomeOf(result);
}

Record::Outcome Record::execute(const QString& sql, const Values& parameters) const
{
    return outcomeOf(form_.declare(sql, OnFailure::Return).execute(parameters));
}

} // namespace crm
