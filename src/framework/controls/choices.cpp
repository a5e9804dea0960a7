/*
 * Keeps codes and their texts in order and translates between them. Trailing blanks are cut both
 * when an entry is stored and when one is sought, so padding does not decide a match. ValToText
 * and TextToVal both go through ListText, and so agree on whether the code stands before the text.
 */
#include "framework/controls/choices.h"

#include "shell/dates.h"

#include <algorithm>

namespace crm {

namespace {

Value trimmed(const Value& value)
{
    return value.type() == Value::Type::Text ? withoutTrailingBlanks(value.toText()) : value;
}

} // namespace

QString AnyToString(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Amount:
        // Dividing as a double keeps the cents for the rounding: 1250 cents are 12.5 and give 13,
        // where whole-number division would give 12.
        return QString::number(qRound64(static_cast<double>(value.toMoney().cents) / 100));
    case Value::Type::Date:
        return vldtoc(value.toDate()).trimmed();
    case Value::Type::DateTime:
        return vldtttoc(value.toDateTime(), 8, 8).trimmed();
    default:
        return value.toText();
    }
}

Choices::Choices(std::initializer_list<Choice> entries)
{
    for (const Choice& entry : entries)
        insert(size(), entry);
}

void Choices::insert(int index, Choice choice)
{
    // The index must lie between 0 and size(); it is not checked here.
    vl_data.insert(vl_data.begin() + index, {trimmed(choice.value), withoutTrailingBlanks(std::move(choice.text))});
}

QString Choices::ListText(int index) const
{
    const Choice& entry = at(index);
    return vl_val_desc ? AnyToString(entry.value) + u'-' + entry.text : entry.text;
}

int Choices::indexOf(const Value& value) const
{
    const auto found = std::ranges::find(vl_data, trimmed(value), &Choice::value);
    return found == vl_data.end() ? -1 : static_cast<int>(found - vl_data.begin());
}

QString Choices::ValToText(const Value& value) const
{
    const int index = indexOf(value);
    return index < 0 ? QString() : ListText(index);
}

Value Choices::TextToVal(const QString& text) const
{
    const QString wanted = withoutTrailingBlanks(text);
    for (int index = 0; index < size(); ++index) {
        // When codes are shown, the whole "1-Pendiente" is needed; "Pendiente" alone finds
        // nothing.
        if (ListText(index) == wanted)
            return at(index).value;
    }
    return {};
}

} // namespace crm
