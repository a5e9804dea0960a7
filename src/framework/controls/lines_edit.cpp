/*
 * Edits plain text under a length limit. Each change signalled by the editor runs through conform,
 * which joins lines, cuts the excess and reports the result. Changes made by code are put in with
 * signals blocked, so they neither reach conform nor count as edits.
 */
#include "framework/controls/lines_edit.h"

#include <QKeyEvent>

namespace crm {

LinesEdit::LinesEdit(const Options& options, QWidget* parent) : QPlainTextEdit(parent), options_(options)
{
    setFixedHeight(fontMetrics().lineSpacing() * options.lines + 14);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    connect(this, &QPlainTextEdit::textChanged, this, &LinesEdit::conform);
}

void LinesEdit::showText(const QString& text)
{
    const QSignalBlocker fromCode(this);
    setPlainText(text);
    shown_ = toPlainText();
}

bool LinesEdit::breakLineOn(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    insertPlainText("\n");
    return true;
}

void LinesEdit::joinLines()
{
    const QSignalBlocker fromCode(this);
    // Each pass merges the second line into the first, so the count falls until one line is left.
    while (blockCount() > 1) {
        QTextCursor lineEnd(document());
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        lineEnd.deleteChar();
        lineEnd.insertText(" ");
    }
}

void LinesEdit::conform()
{
    if (!options_.takesLineBreaks)
        joinLines();
    // What exceeds the length is dropped from what was just put in. A longer stored text can only shrink.
    const qsizetype most = std::max<qsizetype>(options_.length, shown_.size());
    // With a length of 10, pasting 5 characters into 8 gives an excess of 3: the 3 characters
    // before the cursor go.
    if (const qsizetype excess = toPlainText().size() - most; excess > 0 && options_.length > 0) {
        const QSignalBlocker fromCode(this);
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::max(0, cursor.position() - static_cast<int>(excess)), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (std::exchange(shown_, toPlainText()) != toPlainText())
        edited(shown_);
}

} // namespace crm
