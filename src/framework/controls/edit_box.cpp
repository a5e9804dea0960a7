#include "framework/controls/edit_box.h"

#include "framework/form/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace crm {

namespace {

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

CVLEditBox::CVLEditBox(ControlOwner* owner, const QString& column, const FieldOptions& options, int lines)
    : Field(owner, Value::Type::Text, column, options), edit_(new QPlainTextEdit)
{
    constexpr int characters = 50;
    edit_->setFixedHeight(edit_->fontMetrics().lineSpacing() * lines + 14);
    edit_->setContextMenuPolicy(Qt::PreventContextMenu);
    edit_->setAcceptDrops(false);
    QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { textChanged(); });
    setEditor(edit_, characters);
}

void CVLEditBox::Refresh()
{
    const QSignalBlocker fromCode(edit_);
    edit_->setPlainText(text());
    shown_ = edit_->toPlainText();
}

void CVLEditBox::textChanged()
{
    // What exceeds the length is dropped from what was just put in. A longer stored text can only shrink.
    const qsizetype most = std::max<qsizetype>(options().length, shown_.size());
    if (const qsizetype excess = edit_->toPlainText().size() - most; excess > 0 && options().length > 0) {
        const QSignalBlocker fromCode(edit_);
        QTextCursor cursor = edit_->textCursor();
        cursor.setPosition(std::max(0, cursor.position() - static_cast<int>(excess)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (std::exchange(shown_, edit_->toPlainText()) == edit_->toPlainText())
        return;
    InteractiveChange(shown_);
    vl_field_saved = false;
}

bool CVLEditBox::KeyPress(QKeyEvent& event)
{
    if (!isEnter(event))
        return false;
    edit_->insertPlainText("\n");
    return true;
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
    : CVLEditBox(owner, column, options, 3)
{
}

void WrappedTextField::GotFocus(Arrival arrival)
{
    if (arrival != Arrival::ByMouse)
        SelectAll();
}

bool WrappedTextField::KeyPress(QKeyEvent& event)
{
    if (isEnter(event))
        form().focus().next(Arrival::Forward);
    return isEnter(event);
}

/// A pasted line break becomes a blank.
void WrappedTextField::textChanged()
{
    while (edit_->blockCount() > 1) {
        const QSignalBlocker fromCode(edit_);
        QTextCursor lineEnd(edit_->document());
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        lineEnd.deleteChar();
        lineEnd.insertText(" ");
    }
    CVLEditBox::textChanged();
}

} // namespace crm
