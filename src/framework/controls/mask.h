#pragma once

#include "platform/value.h"

#include <optional>

namespace crm {

/// How a value is shown, what may be typed for it, and what the typed text means.
class Mask {
public:
    /// `length` counts the characters of a text, or the digits of a number before the comma; 0 is the usual one.
    explicit Mask(Value::Type type, int length = 0);
    /// A date-time with a date of 0, 8 or 10 characters and a time of 2, 5 or 8.
    static Mask dateTime(int dateWidth, int timeWidth);

    /// A text being edited.
    struct Entry {
        QString text;
        int cursor = 0;
    };

    Value::Type type() const { return type_; }
    bool isNumeric() const { return type_ == Value::Type::Integer || type_ == Value::Type::Amount; }
    /// The characters needed to show any value that can be typed.
    int width() const;
    /// What an empty date shows: its separators.
    QString VL_nullMask() const;

    /// The whole value, even one that is wider than the mask.
    QString format(const Value& value) const;
    /// Nothing for a text that is no value, such as an impossible date.
    std::optional<Value> parse(const QString& text) const;
    /// Whether the user could have typed this text.
    bool fits(const QString& text) const;
    /// What becomes of an edit: what the mask does not take is dropped from what was just put in before the cursor.
    Entry conform(const QString& before, const Entry& after) const;

private:
    bool takes(QChar character) const;
    QString alongPattern(const QString& text) const;
    Entry trimInsertion(const QString& before, const Entry& after) const;
    std::optional<Value> parsePattern(const QString& text) const;

    Value::Type type_;
    int length_;
    int dateWidth_ = 0;
    int timeWidth_ = 0;
    QString pattern_; ///< Of a date or a date-time, "9" standing for a digit.
};

} // namespace crm
