/*
 * Ties a masked line editor to a field: what is typed goes to InteractiveChange(), and Refresh()
 * writes the field's value back into the editor. Up, Down and Paste are taken before the editor
 * sees them, and a mouse press may run an action of the screen. Leaving the box needs the consent
 * of the editor first and of the field second.
 */
#include "framework/controls/text_box.h"

#include "framework/controls/masked_edit.h"
#include "framework/form/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace crm {

CVLTextBox::CVLTextBox(ControlOwner* owner, const Mask& mask, const QString& column, const FieldOptions& options)
    : Field(owner, mask.type(), column, options), edit_(new MaskedEdit(mask))
{
    edit_->edited = [this](const Value& typed) { InteractiveChange(typed); };
    if (options.label.isEmpty() && options.enabled && mask.type() == Value::Type::Text)
        edit_->setPlaceholderText(options.name);
    // One more than the mask: a stored key can be wider than it, and a capital is wider than most letters.
    setEditor(edit_, mask.width() + 1);
}

void CVLTextBox::Refresh()
{
    edit_->showValue(value());
    // While the user is in the box the new text is selected again, so that typing replaces it.
    if (hasFocus())
        edit_->selectAll();
}

void CVLTextBox::hideTyping()
{
    edit_->setEchoMode(QLineEdit::Password);
}

void CVLTextBox::GotFocus(Arrival)
{
    edit_->selectAll();
}

bool CVLTextBox::LostFocus()
{
    // An entry the editor does not accept keeps the focus here, and Field::LostFocus() is then not
    // called.
    return edit_->acceptEntry() && Field::LostFocus();
}

bool CVLTextBox::KeyPress(QKeyEvent& event)
{
    // The arrow counts as handled even when the focus could not move.
    if (event.key() == Qt::Key_Down)
        form().focus().next(Arrival::Stepping);
    else if (event.key() == Qt::Key_Up)
        form().focus().previous();
    else if (event.matches(QKeySequence::Paste))
        PutSelected();
    else
        return false;
    return true;
}

bool CVLTextBox::MouseDown(QWidget& target, QMouseEvent& event)
{
    // Must be read before Field::MouseDown(), which may give this box the focus.
    const bool entering = !hasFocus();
    if (Field::MouseDown(target, event))
        return true;
    // Without a double-click action, the second press of a double click runs the click action
    // again.
    const Action& action = event.type() == QEvent::MouseButtonDblClick && doubleClicked_ ? doubleClicked_ : clicked_;
    if (action && event.button() == Qt::LeftButton)
        form().runEvent("CLICK", action);
    // The press that enters the box leaves its text selected; the next one places the cursor.
    return entering;
}

void CVLTextBox::GetSelected()
{
    edit_->copy();
}

void CVLTextBox::CutSelected()
{
    edit_->cut();
}

void CVLTextBox::PutSelected()
{
    edit_->insert(QGuiApplication::clipboard()->text());
}

void CVLTextBox::SelectAll()
{
    edit_->selectAll();
}

void CVLTextBox::DelSelected()
{
    // Inserting an empty text replaces the selection with nothing.
    edit_->insert({});
}

} // namespace crm
