#pragma once

#include "framework/controls/field.h"
#include "framework/controls/mask.h"

namespace crm {

class MaskedEdit;

/// A field typed on one line under a mask. Its whole text is selected when the focus enters it.
class CVLTextBox : public Field {
public:
    void onClick(Action action) { clicked_ = std::move(action); }
    void onDoubleClick(Action action) { doubleClicked_ = std::move(action); }

    void GotFocus(Arrival arrival) override;
    bool LostFocus() override;
    bool KeyPress(QKeyEvent& event) override;
    bool MouseDown(QWidget& target, QMouseEvent& event) override;

    void GetSelected() override;
    void CutSelected() override;
    void PutSelected() override;
    void SelectAll() override;
    void DelSelected() override;

protected:
    CVLTextBox(ControlOwner* owner, const Mask& mask, const QString& column, const FieldOptions& options);

    void Refresh() override;
    /// Shows a dot for each character. The text can then not be copied.
    void hideTyping();

private:
    MaskedEdit* edit_;
    Action clicked_;
    Action doubleClicked_;
};

/// A text box for one type of value. With a column it is stored by its transaction.
template <Value::Type ValueType>
class TypedBox : public CVLTextBox {
public:
    TypedBox(ControlOwner* owner, const QString& column, const FieldOptions& options)
        : CVLTextBox(owner, Mask(ValueType, options.length), column, options)
    {
    }
    TypedBox(ControlOwner* owner, const FieldOptions& options) : TypedBox(owner, {}, options) {}
};

using TextField = TypedBox<Value::Type::Text>;      ///< 50 characters unless its length says otherwise.
using NumberField = TypedBox<Value::Type::Integer>; ///< 4 digits unless its length says otherwise.
using AmountField = TypedBox<Value::Type::Amount>;  ///< Up to 9.999.999,99 unless its length says otherwise.
using DateField = TypedBox<Value::Type::Date>;      ///< Day, month and two-digit year.

/// A text box for a date with a time of day, or for a time alone.
class CVLTextBoxDT : public CVLTextBox {
public:
    struct Widths {
        int date = 8;
        int time = 5;
    };

    CVLTextBoxDT(ControlOwner* owner, const QString& column, const FieldOptions& options, Widths widths)
        : CVLTextBox(owner, Mask::dateTime(widths.date, widths.time), column, options)
    {
    }
};

} // namespace crm
