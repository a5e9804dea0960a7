#include "framework/controls/choices.h"

#include <algorithm>

namespace crm {

namespace {

Value trimmed(const Value& value)
{
    return value.type() == Value::Type::Text ? withoutTrailingBlanks(value.toText()) : value;
}

} // namespace

Choices::Choices(std::initializer_list<Choice> entries)
{
    for (const Choice& entry : entries)
        insert(size(), entry);
}

void Choices::insert(int index, Choice choice)
{
    vl_data.insert(vl_data.begin() + index, {trimmed(choice.value), withoutTrailingBlanks(std::move(choice.text))});
}

int Choices::indexOf(const Value& value) const
{
    const auto found = std::ranges::find(vl_data, trimmed(value), &Choice::value);
    return found == vl_data.end() ? -1 : static_cast<int>(found - vl_data.begin());
}

QString Choices::ValToText(const Value& value) const
{
    const int index = indexOf(value);
    return index < 0 ? QString() : at(index).text;
}

Value Choices::TextToVal(const QString& text) const
{
    const auto found = std::ranges::find(vl_data, withoutTrailingBlanks(text), &Choice::text);
    return found == vl_data.end() ? Value() : found->value;
}

} // namespace crm
