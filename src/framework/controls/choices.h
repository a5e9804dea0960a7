#pragma once

#include "platform/value.h"

#include <initializer_list>

namespace crm {

/// A code and the text that stands for it.
struct Choice {
    Value value;
    QString text;
};

/// A value as part of an entry's text: a date as the screens show it, an amount rounded to a whole number.
QString AnyToString(const Value& value);

/// The entries of a coded field or column. Look-ups find the first match; trailing blanks never count.
class Choices {
public:
    Choices() = default;
    Choices(std::initializer_list<Choice> entries);

    int size() const { return static_cast<int>(vl_data.size()); }
    const Choice& at(int index) const { return vl_data[index]; }
    auto begin() const { return vl_data.begin(); }
    auto end() const { return vl_data.end(); }

    void insert(int index, Choice choice);
    void remove(int index) { vl_data.erase(vl_data.begin() + index); }

    /// What the user sees of an entry.
    QString ListText(int index) const;

    /// -1 when no entry has this value. A number never matches a text.
    int indexOf(const Value& value) const;
    /// The text of a value; empty for one that is not among the entries.
    QString ValToText(const Value& value) const;
    /// The value of a text; NULL for one that is not among the entries.
    Value TextToVal(const QString& text) const;

    /// Entries read "1-Pendiente" instead of "Pendiente".
    bool vl_val_desc = false;

private:
    std::vector<Choice> vl_data;
};

} // namespace crm
