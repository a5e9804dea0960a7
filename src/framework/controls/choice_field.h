#pragma once

#include "framework/controls/choices.h"
#include "framework/controls/field.h"

namespace crm {

/// Where a coded field's entries come from, in this order. They are read once, when the screen is created.
struct ChoiceSource {
    Choices entries;
    QString query; ///< Its first column is the value and its last the text.
    Choices after;
    std::optional<int> lastKey; ///< See `deferred`.
    Value::Type codeType = Value::Type::Integer;
    bool vl_val_desc = false; ///< Shows each entry's code before its text.

    /// That of the first fixed entry's value, or else `codeType`.
    Value::Type type() const;
};

/// The source with a first entry, "Todos", of value 0: a filter that filters nothing.
ChoiceSource withAll(ChoiceSource source);
/// The source with a last, blank entry of value 0: a reference to nothing.
ChoiceSource withBlank(ChoiceSource source);
/// The source for a filter over a table that may be large, whose highest key is `lastKey` as the screen opens. A long
/// list is read only when the user comes to it, and leaves out the rows added meanwhile.
ChoiceSource deferred(ChoiceSource source, int lastKey);

/// Reads all the entries of a source.
Choices readChoices(VLForm& form, const ChoiceSource& source);

/// Entries that come from a table file.
struct TableChoices {
    QString file;
    QString code; ///< The names of two of its columns.
    QString description;
    bool sorted = false; ///< By description.
    bool emptyFirst = false;
};

/// A field whose value is the code of one of its entries.
///
/// A value that no entry has shows as no selection, and stays until the user chooses.
class ChoiceField : public Field {
public:
    const Choices& choices() const { return choices_; }

    /// Adds an entry at a position counted from 1, or at the end. Position 0 adds nothing.
    void AddData(const Value& value, const QString& description, std::optional<int> position = {});
    /// Adds an entry for each row of a table. False, with no change, when the file or a column is not there.
    [[nodiscard]] bool AddDynData(const TableChoices& from);
    void RemoveData(const Value& value);
    void Clear();
    /// Reads the entries again.
    void Reload();

    /// The description at a position counted from 1; for any other number, the text of the selected entry.
    QString GetText(int position) const;
    /// The value at a position counted from 1; 0 for any other number.
    Value GetNValue(int position) const;

    /// Selects the entry with this value; false, with no change, when there is none.
    bool SetValue(const Value& value);
    /// Selects this value or else the first entry, after the warning if one is given.
    Value SetValidValue(const Value& value, const QString& warning = {});
    void reset() override { SetValidValue(options().initial.as(type())); }

    /// Replaces what a pick does, which is to validate the field at once.
    void onPick(Action action) { picked_ = std::move(action); }

    void GotFocus(Arrival) override { readDeferred(); }

protected:
    ChoiceField(ControlOwner* owner, const QString& column, const FieldOptions& options, ChoiceSource source);

    /// The characters needed to show the entries.
    int naturalWidth() const;
    /// Reads the entries of a `deferred` source, unless that has been done.
    void readDeferred();
    /// Runs a change of the entries, around which the widget is brought up to date.
    virtual void changeEntries(const Action& change) = 0;
    /// The user has moved the selection to this entry.
    void select(int index) { InteractiveChange(choices_.at(index).value); }
    /// The user has chosen the selected entry outright.
    void pick();
    /// The user has chosen an entry of a control that shows them all. That is a pick only where `onPick` asks for it.
    void choose(int index);

private:
    ChoiceSource source_;
    bool unread_;
    Choices choices_;
    Action picked_;
};

} // namespace crm
