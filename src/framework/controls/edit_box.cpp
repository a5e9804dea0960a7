/*
 * Joins a LinesEdit to a text field in both directions: typed text goes to InteractiveChange, and
 * Refresh shows the value in the widget. The editing commands act on the widget itself.
 * WrappedTextField reuses this with three lines and no line breaks, and gives Enter another
 * meaning.
 */
#include "framework/controls/edit_box.h"

#include "framework/controls/lines_edit.h"
#include "framework/form/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace crm {

CVLEditBox::CVLEditBox(ControlOwner* owner, const QString& column, const FieldOptions& options)
    : CVLEditBox(owner, column, options, new LinesEdit({.length = options.length}))
{
}

CVLEditBox::CVLEditBox(ControlOwner* owner, const QString& column, const FieldOptions& options, LinesEdit* edit)
    : Field(owner, Value::Type::Text, column, options), edit_(edit)
{
    constexpr int characters = 50;
    edit_->edited = [this](const QString& typed) {
        InteractiveChange(typed);
        // InteractiveChange leaves the flag alone when the value equals the old one. Typing a
        // blank after "abc" is such a case, as trailing blanks are cut, yet it counts as unsaved
        // here.
        vl_field_saved = false;
    };
    setEditor(edit_, characters);
}

void CVLEditBox::Refresh()
{
    edit_->showText(text());
}

bool CVLEditBox::KeyPress(QKeyEvent& event)
{
    return edit_->breakLineOn(event);
}

void CVLEditBox::GetSelected()
{
    edit_->copy();
}

void CVLEditBox::CutSelected()
{
    edit_->cut();
}

void CVLEditBox::PutSelected()
{
    edit_->insertPlainText(QGuiApplication::clipboard()->text());
}

void CVLEditBox::SelectAll()
{
    edit_->selectAll();
}

void CVLEditBox::DelSelected()
{
    edit_->textCursor().removeSelectedText();
}

WrappedTextField::WrappedTextField(ControlOwner* owner, const QString& column, const FieldOptions& options)
    : CVLEditBox(owner, column, options,
                 new LinesEdit({.length = options.length, .lines = 3, .takesLineBreaks = false}))
{
}

void WrappedTextField::GotFocus(Arrival arrival)
{
    // After a click the cursor stays where the user put it.
    if (arrival != Arrival::ByMouse)
        SelectAll();
}

bool WrappedTextField::KeyPress(QKeyEvent& event)
{
    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The base's KeyPress is not called, so Enter moves on and does not reach breakLineOn.
    if (isEnter)
        form().focus().next(Arrival::Forward);
    return isEnter;
}

} // namespace crm
