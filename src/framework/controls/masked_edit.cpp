/*
 * Keeps a line editor's text within its mask and reports the value it stands for. Typing reaches
 * conform through textEdited, which setText does not emit, so values shown by code are not
 * reported. The value and the text last shown are kept side by side: the text is the base for
 * judging the next edit, the value is what the popups start from.
 */
#include "framework/controls/masked_edit.h"

#include "framework/form/workspace.h"
#include "framework/popups/calculator_popup.h"
#include "framework/popups/calendar_popup.h"
#include "shell/messages.h"

#include <QContextMenuEvent>

namespace crm {

MaskedEdit::MaskedEdit(Mask mask, QWidget* parent) : QLineEdit(parent), mask_(std::move(mask))
{
    setAlignment(mask_.isNumeric() ? Qt::AlignRight : Qt::AlignLeft);
    setPlaceholderText(mask_.VL_nullMask());
    setTextMargins(2, 0, 2, 0);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &MaskedEdit::conform);
}

void MaskedEdit::showValue(const Value& value)
{
    value_ = value;
    shown_ = mask_.format(value);
    if (text() != shown_)
        setText(shown_);
    setCursorPosition(0);
}

void MaskedEdit::conform()
{
    const Mask::Entry entry = mask_.conform(shown_, {text(), cursorPosition()});
    if (entry.text != text()) {
        setText(entry.text);
        // Comes after setText, which moves the cursor to the end.
        setCursorPosition(entry.cursor);
    }
    // A refused key changes nothing: a stored date keeps its century.
    if (std::exchange(shown_, entry.text) == entry.text)
        return;
    // While a date is unfinished, the empty value is reported in its place.
    value_ = mask_.parse(shown_).value_or(Value().as(mask_.type()));
    edited(value_);
}

bool MaskedEdit::acceptEntry()
{
    if (mask_.parse(shown_)) {
        // Shows the kept value instead of the parsed one, since a shortened text need not give
        // back the stored date.
        showValue(value_);
        return true;
    }
    if (mask_.type() == Value::Type::Date)
        vl_errmw("Fecha no válida");
    else
        vl_msgw("Invalid DateTime");
    selectAll();
    return false;
}

void MaskedEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (window()->focusWidget() != this)
        return;
    workspace().dispatch([this] {
        // A cancelled calendar yields the old date, which take ignores.
        if (mask_.isNumeric())
            offerCalculator();
        else if (mask_.type() == Value::Type::Date)
            take(pickDate(this, value_.toDate()).value_or(value_.toDate()));
    });
}

void MaskedEdit::offerCalculator()
{
    const std::optional<double> result = calculate(this, value_.toText().toDouble());
    if (!result)
        return;
    // An amount always gets two decimals, so splitAmount reads the point as the comma: 1234.5 is
    // tested as "1234.50".
    const QString digits = QString::number(*result, 'f', mask_.type() == Value::Type::Amount ? 2 : 0);
    const Value picked = Value(digits).as(mask_.type());
    // An unchanged value passes even when it is wider than the mask.
    if (picked == value_ || mask_.fits(digits))
        take(picked);
    else
        vl_errmw("El resultado no cabe en el campo");
}

void MaskedEdit::take(const Value& picked)
{
    if (picked == value_)
        return;
    showValue(picked);
    selectAll();
    // Reported here, because showValue is silent.
    edited(picked);
}

} // namespace crm
