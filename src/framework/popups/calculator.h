#pragma once

#include <QString>

#include <optional>

namespace crm {

/// The arithmetic of a desk calculator: each operation is done as soon as the next one is pressed.
class Calculator {
public:
    explicit Calculator(double start) : shown_(start) {}

    /// Takes a digit, the decimal comma or point, one of + - * / % =, ± (change sign), C (clear) or a backspace.
    void press(QChar key);

    /// The number on the display; nothing after a division by zero or an overflow, until a digit or C is pressed.
    std::optional<double> value() const;
    QString display() const;
    /// The left operand and the operation that waits for its right one, as in "1.200 +".
    QString pending() const;

private:
    void type(QChar key);
    void edit(const QString& typed);
    void show(double number);
    void finishOperation();

    double shown_;
    /// The number being typed; empty while the display shows a result.
    QString typed_;
    double left_ = 0;
    QChar operation_;
    bool hasOperand_ = false;
};

} // namespace crm
