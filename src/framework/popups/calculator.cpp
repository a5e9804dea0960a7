/*
 * Computes like a desk calculator, one key at a time. Typed digits collect in `typed_`, while
 * `shown_` holds their value or the last result. An operator first finishes the waiting operation
 * on `left_` and `shown_`, then becomes the waiting one itself. A result that is not finite is the
 * error state.
 */
#include "framework/popups/calculator.h"

#include <QRegularExpression>

#include <cmath>

namespace crm {

namespace {

constexpr int mostDigits = 15;

/// "-1234.5" as "-1.234,5".
QString localised(const QString& plain)
{
    // Matches the gaps between digits that have a multiple of three digits after them: 1234567
    // becomes 1.234.567. Needing a digit in front keeps a point from following the minus sign.
    static const QRegularExpression thousands(R"((?<=\d)(?=(\d{3})+$))");
    QStringList parts = plain.split(u'.');
    parts.first().replace(thousands, ".");
    return parts.join(u',');
}

/// The number without the noise of binary fractions, so that 0,1 + 0,2 is 0,3.
double rounded(double number)
{
    // Minus zero equals 0 as well, so it loses its sign here.
    return number == 0 ? 0 : QString::number(number, 'g', mostDigits).toDouble();
}

QString formatted(double number)
{
    return localised(QString::number(number, 'g', mostDigits));
}

} // namespace

void Calculator::press(QChar key)
{
    if (key.toUpper() == u'C') {
        *this = Calculator(0);
    } else if (QStringView(u"0123456789,.").contains(key)) {
        type(key == u',' ? u'.' : key);
    } else if (!value()) {
        // Placed after C and the digits, which are the keys that lead out of an error.
        return;
    } else if (key == u'\b' && !typed_.isEmpty()) {
        edit(typed_.chopped(1));
    } else if (key == u'±' && !typed_.isEmpty()) {
        edit(typed_.startsWith(u'-') ? typed_.mid(1) : u'-' + typed_);
    } else if (key == u'±') {
        show(-shown_);
    } else if (key == u'%') {
        // After + or - the percentage is of the left operand: 200 + 10 % shows 20, and = gives
        // 220. Otherwise it just divides, so 200 * 10 % shows 0,1.
        show(shown_ / 100 * (operation_ == u'+' || operation_ == u'-' ? left_ : 1));
    } else if (QStringView(u"+-*/=").contains(key)) {
        finishOperation();
        operation_ = key == u'=' || !value() ? QChar() : key;
    }
}

std::optional<double> Calculator::value() const
{
    return std::isfinite(shown_) ? std::optional(shown_) : std::nullopt;
}

QString Calculator::display() const
{
    if (!value())
        return "Error";
    return typed_.isEmpty() ? formatted(shown_) : localised(typed_);
}

QString Calculator::pending() const
{
    return operation_.isNull() ? QString() : formatted(left_) + u' ' + operation_;
}

void Calculator::type(QChar key)
{
    // Typing starts from "0", so a point gives "0." while a digit replaces the zero; "-0" keeps
    // its sign and becomes "-5".
    const QString before = typed_.isEmpty() ? "0" : typed_;
    if (std::ranges::count_if(before, [](QChar c) { return c.isDigit(); }) == mostDigits)
        return;
    if (key == u'.')
        edit(before.contains(key) ? before : before + key);
    else
        edit((before == "0" || before == "-0" ? before.chopped(1) : before) + key);
}

void Calculator::edit(const QString& typed)
{
    show(typed.toDouble());
    // Must follow `show`, which clears `typed_`. Deleting the last digit of "-5" leaves "-", which
    // turns into "0".
    typed_ = typed.isEmpty() || typed == "-" ? "0" : typed;
}

void Calculator::show(double number)
{
    shown_ = rounded(number);
    typed_.clear();
    hasOperand_ = true;
}

void Calculator::finishOperation()
{
    // Without a new right operand the waiting operation is skipped, so pressing + and then * only
    // swaps the operator.
    switch (hasOperand_ ? operation_.toLatin1() : '=') {
    case '+':
        show(left_ + shown_);
        break;
    case '-':
        show(left_ - shown_);
        break;
    case '*':
        show(left_ * shown_);
        break;
    case '/':
        // The NaN empties `value()`, which puts "Error" on the display and drops the next
        // operation.
        show(shown_ == 0 ? NAN : left_ / shown_);
        break;
    default:
        show(shown_);
    }
    left_ = shown_;
    // Reset last, because `show` has just set it.
    hasOperand_ = false;
}

} // namespace crm
