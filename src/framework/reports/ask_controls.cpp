/*
 * Builds the controls that ask for a report's parameters. Each one holds a reference to the
 * caller's variable and writes into it on every change, so the variable must outlive the control.
 * The text box derives its width, input mask and capitals from a picture; the combo box fills
 * itself from a delimited list.
 */
#include "framework/reports/ask_controls.h"

#include "framework/controls/masked_edit.h"

#include <QHBoxLayout>
#include <QRegularExpression>

namespace crm {

namespace {

Mask maskOf(const Value& variable, const QString& positions)
{
    if (variable.isNull() || variable.type() == Value::Type::Text)
        return Mask(Value::Type::Text, static_cast<int>(positions.size()));
    // Only the nines before the decimal point count: "999.99" gives 3.
    return Mask(variable.type(), static_cast<int>(positions.section(u'.', 0, 0).count(u'9')));
}

/// A text's mask as Qt writes it. A character that stands for no position is a fixed part of the text.
QString qtInputMask(const QString& positions)
{
    static const QHash<QChar, QString> kinds = {{u'9', "0"}, {u'A', "a"}, {u'N', "n"}, {u'X', "x"}, {u'!', ">x!"}};
    QString mask;
    // "AA-99" becomes "aa\-00", and "!" switches capitals on for one position and off again. The
    // part after the semicolon is the sign shown for an empty position.
    for (const QChar position : positions)
        mask += kinds.value(position, QString(u'\\') + position);
    return mask + ";·";
}

} // namespace

AskPicture SplitPic(const QString& picture)
{
    if (!picture.startsWith(u'@'))
        return {.mask = picture};
    return {.formatCodes = picture.section(u' ', 0, 0).mid(1), .mask = picture.section(u' ', 1)};
}

Choices ParseRange(const QString& options)
{
    static const QRegularExpression separator("[; ]");
    QStringList parts = options.split(separator);
    if (parts.size() % 2 == 1 && parts.last().isEmpty())
        parts.removeLast();
    Choices choices;
    for (qsizetype part = 0; part < parts.size(); part += 2)
        choices.insert(choices.size(), {parts.value(part + 1), parts[part]});
    return choices;
}

CVLAskTextBox::CVLAskTextBox(Value& variable, const QString& picture)
{
    const AskPicture parts = SplitPic(picture);
    const Mask mask = maskOf(variable, parts.mask);
    const bool isText = mask.type() == Value::Type::Text;
    const bool inCapitals = isText && parts.formatCodes.contains(u'!');
    const int vllength = mask.width();

    edit_ = new MaskedEdit(mask);
    // A mask made only of "X" restricts nothing, so it needs no input mask.
    if (isText && parts.mask.count(u'X') < parts.mask.size())
        edit_->setInputMask(qtInputMask(parts.mask));
    if (inCapitals) {
        QFont capitals = edit_->font();
        // This changes just the look; the letters themselves are converted when the edit is
        // stored.
        capitals.setCapitalization(QFont::AllUppercase);
        edit_->setFont(capitals);
    }
    edit_->setFixedWidth(fontMetrics().horizontalAdvance('D') * vllength + 14);
    edit_->showValue(variable);
    // Set after the first showValue(), so that filling the field can neither write to the variable
    // nor call filled().
    edit_->edited = [=, this, &variable](const Value& typed) {
        variable = inCapitals ? typed.toText().toUpper() : typed;
        if (edit_->cursorPosition() >= vllength)
            filled();
    };

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(edit_, 0, Qt::AlignLeft);
    setFocusProxy(edit_);
}

bool CVLAskTextBox::acceptEntry()
{
    if (edit_->acceptEntry())
        return true;
    setFocus();
    return false;
}

CVLAskComboBox::CVLAskComboBox(Value& variable, const QString& options)
{
    int chosen = -1;
    for (const Choice& choice : ParseRange(options)) {
        // count() is the index that this entry is about to get. If values repeat, the last match
        // wins; with no match the box stays without a selection.
        if (choice.value.toText() == withoutTrailingBlanks(variable.toText()))
            chosen = count();
        addItem(choice.text, choice.value.toText());
    }
    setCurrentIndex(chosen);
    // activated comes from the user's choice and not from setCurrentIndex(), so an unmatched
    // variable keeps its value until then.
    connect(this, &QComboBox::activated, this, [this, &variable] { variable = currentData().toString(); });
}

} // namespace crm
