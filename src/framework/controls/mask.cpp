/*
 * Turns values into text, text into values, and raw edits into text that the mask accepts. Dates
 * and date-times follow a pattern of digit groups, while numbers and texts are limited by a
 * length. An edit enters through conform, which lets deletions pass and sends the rest to
 * trimInsertion; there alongPattern sets the separators and fits decides how much is kept. The
 * same splitting of amounts and digit groups serves both typing and parsing, so the two agree on
 * what a separator means.
 */
#include "framework/controls/mask.h"

#include "shell/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace crm {

namespace {

using enum Value::Type;

constexpr int decimals = 2;
/// A time of day without a date is held on this day.
const QDate noDate(100, 1, 1);

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

int usualLength(Value::Type type)
{
    return type == Integer ? 4 : type == Amount ? 7 : 50;
}

QString formatAmount(Money amount)
{
    static const QLocale pointsForThousands(QLocale::German);
    // The sign is written apart, since -50 / 100 is 0 and would lose it: -50 gives "-0,50" and
    // -123456 gives "-1.234,56".
    const qint64 cents = std::abs(amount.cents);
    return QString("%1%2,%3")
        .arg(amount.cents < 0 ? "-" : "", pointsForThousands.toString(cents / 100))
        .arg(cents % 100, decimals, 10, QChar('0'));
}

struct AmountDigits {
    QString whole;
    QString fraction;
};

/// Points separate thousands, but where there is no comma a last point before one or two digits is taken for one:
/// whoever types 12.5 does not mean 125.
AmountDigits splitAmount(const QString& text)
{
    qsizetype comma = text.indexOf(u',');
    // "12.5" splits into 12 and 5, but "1.234" has three digits after the point and stays whole as
    // 1234.
    if (const qsizetype point = text.lastIndexOf(u'.'); comma < 0 && text.size() - point - 1 <= decimals)
        comma = point;
    // With no separator comma is -1, for which left returns the whole text.
    return {text.left(comma).remove(u'.'), comma < 0 ? QString() : text.mid(comma + 1)};
}

QStringList digitGroups(const QString& text)
{
    // Empty groups are kept: "12//26" gives three, the middle one empty, which lets parsePattern
    // refuse it.
    static const QRegularExpression separator("[^0-9]");
    return text.split(separator);
}

/// A date may outgrow its mask by a century: whoever types 2026 does not mean the year 20.
bool hasCentury(const QString& text)
{
    // The last digit is optional so that "12/05/202" passes on the way to "12/05/2026".
    static const QRegularExpression date(R"(^\d\d/\d\d/(19|20)\d\d?$)");
    return date.match(text).hasMatch();
}

/// The century goes where the two digits alone mean the same year.
QString withoutImpliedCentury(QString date)
{
    constexpr int yearStart = 6;
    // If fullYear(26) is 2026, "12/05/2026" becomes "12/05/26", while "12/05/1926" keeps its
    // century.
    const int year = date.mid(yearStart).toInt();
    return hasCentury(date) && fullYear(year % 100) == year ? date.remove(yearStart, 2) : date;
}

// The text left of the cursor must open the old text and the text right of it must close it.
// "12345" turned into "1245" with the cursor at 2 is a deletion; "1945" is not, as "19" does not
// open the old text.
bool isDeletion(const QString& before, const Mask::Entry& after)
{
    return after.text.size() < before.size() && before.startsWith(after.text.left(after.cursor)) &&
           before.endsWith(after.text.mid(after.cursor));
}

} // namespace

Mask::Mask(Value::Type type, int length) : type_(type), length_(length > 0 ? length : usualLength(type))
{
    if (type == Date) {
        pattern_ = "99/99/99";
        dateWidth_ = 8;
    } else if (type == DateTime) {
        *this = dateTime(8, 5);
    }
}

Mask Mask::dateTime(int dateWidth, int timeWidth)
{
    // Starts from a Date mask, because the constructor calls this function for DateTime and would
    // otherwise recurse without end.
    Mask mask(Date);
    mask.type_ = DateTime;
    mask.dateWidth_ = dateWidth;
    mask.timeWidth_ = timeWidth;
    // Widths 8 and 5 give "99/99/99 99:99". With a width of 0 on either side, trimming removes the
    // blank left over.
    mask.pattern_ = (QString("99/99/9999").left(dateWidth) + " " + QString("99:99:99").left(timeWidth)).trimmed();
    return mask;
}

int Mask::width() const
{
    if (type_ == Amount)
        return length_ + (length_ - 1) / 3 + 1 + decimals;
    return pattern_.isEmpty() ? length_ : static_cast<int>(pattern_.size());
}

QString Mask::VL_nullMask() const
{
    return QString(pattern_).replace(u'9', u' ');
}

QString Mask::format(const Value& value) const
{
    switch (type_) {
    case Integer:
        return QString::number(value.toInteger());
    case Amount:
        return formatAmount(value.toMoney());
    case Date:
        return value.toDate().isNull() ? QString() : vldtoc(value.toDate());
    case DateTime:
        return vldtttoc(value.toDateTime(), dateWidth_, timeWidth_).trimmed();
    default:
        return value.toText();
    }
}

std::optional<Value> Mask::parse(const QString& text) const
{
    if (!pattern_.isEmpty())
        return parsePattern(text);
    if (type_ != Amount)
        return Value(text).as(type_);
    const auto [whole, fraction] = splitAmount(text);
    // The fraction is filled or cut to two digits and the whole is read as cents: "12,5" becomes
    // 1250, and an empty text 0.
    return Money{(whole + fraction.leftJustified(decimals, u'0', true)).toLongLong()};
}

std::optional<Value> Mask::parsePattern(const QString& text) const
{
    // A text without digits is the empty value, not a failure, so a field can be cleared.
    if (std::ranges::none_of(text, isDigit))
        return Value().as(type_);

    QStringList groups = digitGroups(text);
    // Every group of the pattern must be there and filled: "12/05" is no date.
    if (groups.size() != digitGroups(pattern_).size() || groups.contains(QString()))
        return std::nullopt;
    // Stays in place when the mask shows only a time.
    QDate date = noDate;
    if (dateWidth_ > 0) {
        if (groups[2].size() != 2 && groups[2].size() != 4)
            return std::nullopt;
        date = QDate(fullYear(groups[2].toInt()), groups[1].toInt(), groups[0].toInt());
        groups.remove(0, 3);
    }
    // Groups that the mask lacks read as 0, so "14:30" is 14:30:00 and a date alone is midnight,
    // which keeps the time valid.
    const QTime time(groups.value(0).toInt(), groups.value(1).toInt(), groups.value(2).toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return type_ == Date ? Value(date) : Value(QDateTime(date, time));
}

bool Mask::takes(QChar character) const
{
    if (!pattern_.isEmpty())
        return isDigit(character) || QString("/-.: ").contains(character);
    // The minus sign is not among them, so a negative number can be shown but not typed.
    if (isNumeric())
        return isDigit(character) || (type_ == Amount && (character == u',' || character == u'.'));
    return character.category() != QChar::Other_Control;
}

bool Mask::fits(const QString& text) const
{
    if (!std::ranges::all_of(text, [this](QChar character) { return takes(character); }))
        return false;
    if (type_ == Amount) {
        const auto [whole, fraction] = splitAmount(text);
        return whole.size() <= length_ && fraction.size() <= decimals && std::ranges::all_of(fraction, isDigit);
    }
    if (pattern_.isEmpty())
        return text.size() <= length_;
    if (type_ == Date && hasCentury(text))
        return true;

    // Only the number and size of the groups count, so that unfinished or impossible dates such as
    // "45/1" can stand while typing; parse judges them.
    const QStringList groups = digitGroups(text);
    const QStringList room = digitGroups(pattern_);
    return groups.size() <= room.size() &&
           std::equal(groups.begin(), groups.end(), room.begin(),
                      [](const QString& group, const QString& most) { return group.size() <= most.size(); });
}

/// The digits with the pattern's separators between them. A separator typed early completes its group with a zero.
QString Mask::alongPattern(const QString& text) const
{
    QString result;
    for (const QChar character : text) {
        if (result.size() >= pattern_.size() && !(type_ == Date && hasCentury(result + character)))
            break;
        const bool inGroup = !result.isEmpty() && isDigit(result.back());
        // "1/5/26" grows through "01/" and "01/05/" to "01/05/26", and "120526" gets its
        // separators as the next digit arrives.
        if (!isDigit(character) && inGroup && result.size() + 1 < pattern_.size() && pattern_[result.size()] == u'9')
            result.insert(result.size() - 1, u'0');
        if (inGroup && result.size() < pattern_.size() && pattern_[result.size()] != u'9')
            result += pattern_[result.size()];
        if (isDigit(character))
            result += character;
    }
    return type_ == Date ? withoutImpliedCentury(result) : result;
}

// With a length of 4, deleting the comma of "1234,56" would leave six whole digits, so the old
// text comes back with the cursor where the edit put it.
Mask::Entry Mask::conform(const QString& before, const Entry& after) const
{
    const Entry entry = isDeletion(before, after) ? after : trimInsertion(before, after);
    // Taking the comma out of an amount must not make it larger than can be typed.
    return type_ == Amount && fits(before) && !fits(entry.text) ? Entry{before, entry.cursor} : entry;
}

Mask::Entry Mask::trimInsertion(const QString& before, const Entry& after) const
{
    QString head = after.text.left(after.cursor);
    const QString tail = after.text.mid(after.cursor);
    // Line breaks become blanks first, since takes refuses them as control characters.
    head.replace(u'\n', u' ').removeIf([this](QChar character) { return !takes(character); });
    if (!pattern_.isEmpty() && tail.isEmpty()) {
        head = alongPattern(head);
    } else if (!pattern_.isEmpty() && before.size() == pattern_.size() && head.size() + tail.size() > before.size()) {
        // A full date has no room for more, so it is typed over.
        head = alongPattern(head);
        // Typing 3 after the 12 of "12/05/26" makes the head "12/3"; the old text goes on from its
        // fifth character, giving "12/35/26" with the cursor at 4.
        return {head + before.mid(head.size()), static_cast<int>(head.size())};
    }

    // What was there already is never cut, even where it is more than the mask takes.
    const QString headBefore = before.left(std::max<qsizetype>(0, before.size() - tail.size()));
    // With a length of 5, an X typed after "ab" in "abcde" is chopped off again, and the loop
    // stops at "ab". It always ends, as every text starts with an empty head.
    while (!fits(head + tail) && !headBefore.startsWith(head))
        head.chop(1);
    return {head + tail, static_cast<int>(head.size())};
}

} // namespace crm
