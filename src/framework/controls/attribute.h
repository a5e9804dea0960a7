#pragma once

#include "platform/value.h"

#include <functional>

namespace crm {

/// A check on a value: true to accept it, false after saying what is wrong.
using Rule = std::function<bool()>;

/// A typed value of a screen: a field, or a grid's column in the current row.
class Attribute {
public:
    virtual Value value() const = 0;
    /// Changes the value from code. It does not count as a change by the user.
    virtual void set(const Value& value) = 0;

    Value::Type type() const { return type_; }
    bool isEmpty() const { return value().isEmpty(); }
    int number() const { return value().toInt(); }
    Money amount() const { return value().toMoney(); }
    QString text() const { return value().toText(); }
    QDate date() const { return value().toDate(); }

    // Rules run in the order in which they were added, until one refuses.

    void addRule(Rule rule) { rules_.push_back(std::move(rule)); }
    /// A rule that refuses with this message while the condition holds.
    void refuseWhen(std::function<bool()> condition, const QString& message);
    /// Refuses 0, blanks and the empty date.
    void require(const QString& message);
    /// Refuses a date before 1 January 1753, which the database cannot hold.
    void requireStorableDate(const QString& message);
    /// A step of the validation that cannot refuse, such as enabling another field.
    void whenValidated(std::function<void()> action);

    bool passesRules() const;

protected:
    explicit Attribute(Value::Type type) : type_(type) {}
    ~Attribute() = default;

private:
    Value::Type type_;
    std::vector<Rule> rules_;
};

/// The earliest date that the database can hold.
inline const QDate earliestDate(1753, 1, 1);

} // namespace crm
