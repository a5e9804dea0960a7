/*
 * Keeps a field's value beside its old value and tells from the two whether it has changed. Code
 * comes in through set, which only stores and shows; the user's changes pass through
 * InteractiveChange, which also asks for validation again. LostFocus reports a difference to the
 * form.
 */
#include "framework/controls/field.h"

#include "framework/form/form.h"

#include <QWidget>

namespace crm {

// value_ must come after the Attribute base and options_, since normalised asks for the type.
Field::Field(ControlOwner* owner, Value::Type type, QString column, FieldOptions options)
    : Control(owner, Role::Field), Attribute(type), column_(std::move(column)), options_(std::move(options)),
      value_(normalised(options_.initial)), vl_oldvalue(value_)
{
}

void Field::setEditor(QWidget* editor, int naturalWidth)
{
    setWidget(editor, options_.name.isEmpty() ? options_.label : options_.name,
              {.beside = options_.beside,
               .width = options_.width > 0 ? options_.width : naturalWidth,
               .widthFromRowStart = options_.beside && options_.width > 0,
               .above = options_.above,
               .hint = options_.hint});
    if (!options_.label.isEmpty())
        setLabel(options_.label);
    setEnabled(options_.enabled);
    // Refresh is virtual, so a derived constructor must have stored its widget before it calls
    // setEditor.
    Refresh();
}

Value Field::normalised(const Value& value) const
{
    return type() == Value::Type::Text ? withoutTrailingBlanks(value.toText()) : value.as(type());
}

void Field::set(const Value& value)
{
    value_ = normalised(value);
    Refresh();
}

void Field::enter(const Value& value)
{
    InteractiveChange(value);
    Refresh();
}

void Field::InteractiveChange(const Value& value)
{
    value_ = normalised(value);
    if (value_ != vl_oldvalue)
        vl_field_saved = false;
    form().focus().revalidateFrom(*this);
}

bool Field::LostFocus()
{
    if (value_ != vl_oldvalue) {
        // Done before the calls below, so that a handler that leads back here finds no difference
        // to report again.
        LoadOld();
        form().fieldChanged(*this);
        if (leftChanged_)
            leftChanged_();
    }
    return true;
}

} // namespace crm
