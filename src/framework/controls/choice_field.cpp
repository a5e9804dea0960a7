/*
 * Gathers a field's entries from fixed lists, a query or a table file, and keeps the field's value
 * tied to them. The constructor reads them at once, except for a deferred source with a high last
 * key, whose query waits for readDeferred. Later changes of the list run inside changeEntries, so
 * that the control can update its widget around them. A user's choice arrives through select, and
 * pick then runs the screen's action or validates the field.
 */
#include "framework/controls/choice_field.h"

#include "framework/form/form.h"
#include "framework/utilities/empty_values.h"
#include "platform/database/local_table.h"
#include "platform/table_file.h"
#include "shell/messages.h"

#include <algorithm>

namespace crm {

namespace {

/// So many entries are read in about a millisecond.
constexpr int shortList = 500;

} // namespace

Value::Type ChoiceSource::type() const
{
    const Choices& fixed = entries.size() > 0 ? entries : after;
    return fixed.size() > 0 ? fixed.at(0).value.type() : codeType;
}

ChoiceSource withAll(ChoiceSource source)
{
    // The value takes the type of the entries already there, because a look-up never matches a
    // number to a text.
    source.entries.insert(0, {Value().as(source.type()), "Todos"});
    return source;
}

ChoiceSource withBlank(ChoiceSource source)
{
    source.after.insert(source.after.size(), {Value().as(source.type()), ""});
    return source;
}

ChoiceSource deferred(ChoiceSource source, int lastKey)
{
    source.lastKey = lastKey;
    return source;
}

Choices readChoices(VLForm& form, const ChoiceSource& source)
{
    Choices choices = source.entries;
    choices.vl_val_desc = source.vl_val_desc;
    if (!source.query.isEmpty()) {
        form.declare(source.query).forEachRow({}, [&, type = source.type()](const Values& row) {
            // With a last key of 900, a row of key 901 is left out; without a last key, no row is.
            if (!source.lastKey || row.front().toInt() <= *source.lastKey)
                choices.insert(choices.size(), {row.front().as(type), row.back().toText()});
        });
    }
    for (const Choice& choice : source.after)
        choices.insert(choices.size(), choice);
    return choices;
}

// The members depend on their order: source_ feeds unread_, and both feed choices_. A source
// without a last key compares as not greater than 500, so it is read here.
ChoiceField::ChoiceField(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source)
    : Field(owner, source.type(), column, options), source_(std::move(source)), unread_(source_.lastKey > shortList),
      choices_(unread_ ? source_.entries : readChoices(form(), source_))
{
    // reset may replace the initial value by the first entry. LoadOld then makes the result the
    // old value, so that this does not count as a change.
    ChoiceField::reset();
    Field::LoadOld();
}

int ChoiceField::naturalWidth() const
{
    constexpr int arrow = 4;
    constexpr int code = 5;
    constexpr int usualDescription = 30;
    int longest = source_.query.isEmpty() ? 0 : usualDescription;
    for (const Choice& choice : source_.entries)
        longest = std::max(longest, static_cast<int>(choice.text.size()));
    return longest + arrow + (source_.vl_val_desc ? code : 0);
}

void ChoiceField::AddData(const Value& value, const QString& description, std::optional<int> position)
{
    // With 3 entries, no position gives 4 - 1 = 3, the end; position 9 is cut back to 3 as well;
    // position 0 gives -1 and adds nothing.
    const int index = std::min(position.value_or(choices_.size() + 1) - 1, choices_.size());
    if (index >= 0)
        changeEntries([&] { choices_.insert(index, {value, description}); });
}

bool ChoiceField::AddDynData(const TableChoices& from)
{
    const std::optional<TableFile> table = readTableFile(from.file);
    const auto code = table ? table->indexOf(from.code) : std::nullopt;
    const auto description = table ? table->indexOf(from.description) : std::nullopt;
    if (!code || !description)
        return false;

    LocalTable rows;
    rows.append(table->rows);
    if (from.sorted)
        rows.sort([&](const Values& row) { return row[*description]; }, false);
    const auto add = [this](const Value& value, const Value& text) {
        choices_.insert(choices_.size(), {value.as(type()), AnyToString(text)});
    };
    // All rows go in as one change, so the widget is brought up to date once and not for each row.
    changeEntries([&] {
        if (from.emptyFirst)
            add(IEmptyValue(*table, from.code), IEmptyValue(*table, from.description));
        for (int row = 0; row < rows.size(); ++row)
            add(rows.at(row)[*code], rows.at(row)[*description]);
    });
    return true;
}

void ChoiceField::RemoveData(const Value& value)
{
    if (const int index = choices_.indexOf(value); index >= 0)
        changeEntries([&] { choices_.remove(index); });
}

void ChoiceField::Clear()
{
    // Reading a source without entries gives an empty list that still carries vl_val_desc, which a
    // new Choices would lose.
    changeEntries([this] { choices_ = readChoices(form(), {.vl_val_desc = source_.vl_val_desc}); });
}

void ChoiceField::Reload()
{
    // The query runs before changeEntries, so the old list stays whole while the rows are being
    // read.
    Choices fresh = readChoices(form(), source_);
    changeEntries([&] { choices_ = std::move(fresh); });
}

void ChoiceField::readDeferred()
{
    // The flag is cleared before the reading starts, so a nested call does not read again.
    if (std::exchange(unread_, false))
        Reload();
}

QString ChoiceField::GetText(int position) const
{
    return position >= 1 && position <= choices_.size() ? choices_.at(position - 1).text : choices_.ValToText(value());
}

Value ChoiceField::GetNValue(int position) const
{
    return position >= 1 && position <= choices_.size() ? choices_.at(position - 1).value : 0;
}

bool ChoiceField::SetValue(const Value& value)
{
    const bool found = choices_.indexOf(value) >= 0;
    if (found)
        set(value);
    return found;
}

Value ChoiceField::SetValidValue(const Value& value, const QString& warning)
{
    // An empty list counts nothing as missing: the value is then kept as given, and at(0) is not
    // reached.
    const bool isMissing = choices_.size() > 0 && choices_.indexOf(value) < 0;
    set(isMissing ? choices_.at(0).value : value);
    if (isMissing && !warning.isEmpty())
        vl_errmw(warning);
    return this->value();
}

void ChoiceField::choose(int index)
{
    select(index);
    // select changes the value but not the widget, which is redrawn here before any action runs.
    Refresh();
    if (picked_)
        pick();
}

void ChoiceField::pick()
{
    form().dispatch([this] {
        if (picked_)
            form().runEvent("CLICK", picked_);
        else
            form().focus().validateNow(*this);
    });
}

} // namespace crm
