#pragma once

#include "framework/controls/attribute.h"
#include "framework/form/control.h"

#include <optional>

namespace crm {

struct FieldOptions {
    QString label;  ///< The caption beside it; none when empty.
    QString name;   ///< What a screen reader calls it, where the label is missing or does not tell it apart.
    int length = 0; ///< Characters of a text, digits of a number.
    Value initial;  ///< Of a new record or a fresh screen; the type's empty value when not given.
    bool enabled = true;
    bool beside = false; ///< On the previous field's row.
    int width = 0; ///< In characters, when it should not follow the length; beside another field, from the row's start.
    const Column* above = nullptr; ///< The column over which it stands; for all of a list's filters or for none.
    QString hint;                  ///< In a form, a few words after the field.
};

/// One value of a screen, with its old value, its rules, its control and, in a transaction, its table column.
class Field : public Control, public Attribute {
public:
    Value value() const final { return value_; }
    void set(const Value& value) final;
    /// Changes the value on the user's behalf, as a prompt does: it is unsaved, and will be validated again.
    void enter(const Value& value);
    /// Takes the value of a new record.
    virtual void reset() { set(options_.initial); }

    bool ValidObj() override { return passesRules(); }
    void LoadOld() override { vl_oldvalue = value_; }
    bool LostFocus() override;

    /// Runs when the user leaves the field with another value than it had.
    void whenLeftChanged(Action action) { leftChanged_ = std::move(action); }

    // The field as a column of a transaction's table.

    /// Empty for a field that is not stored.
    const QString& column() const { return column_; }
    /// Shows what the column holds.
    virtual void showStored(const Value& stored) { set(stored); }
    /// What to write to the column; nothing leaves the column alone.
    virtual std::optional<Value> valueToWrite() const { return value_; }
    /// Whether another user's change to the column refuses our write.
    virtual bool isCompared() const { return true; }
    /// The column as last read or written.
    Value stored;

protected:
    Field(ControlOwner* owner, Value::Type type, QString column, FieldOptions options);

    const FieldOptions& options() const { return options_; }
    /// Takes the widget over and shows the value in it.
    void setEditor(QWidget* editor, int naturalWidth);
    virtual void Refresh() {}
    /// The user has changed the value in the widget.
    void InteractiveChange(const Value& value);

private:
    Value normalised(const Value& value) const;

    QString column_;
    FieldOptions options_;
    Value value_;
    Value vl_oldvalue;
    Action leftChanged_;
};

/// A value with no control: a column that is only compared and written back, or a link in a chain of look-ups.
class HiddenField final : public Field {
public:
    /// `initial` also gives the type.
    HiddenField(ControlOwner* owner, const QString& column, const Value& initial)
        : Field(owner, initial.type(), column, {.initial = initial})
    {
    }
    HiddenField(ControlOwner* owner, const Value& initial) : HiddenField(owner, {}, initial) {}
};

} // namespace crm
