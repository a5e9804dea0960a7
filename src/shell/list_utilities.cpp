#include "shell/list_utilities.h"

#include <algorithm>

namespace crm {

QString vl_sfnm()
{
    static int count = 0;
    return "VL" + QString::number(++count, 36).toUpper().rightJustified(6, u'0');
}

bool vl_cslke(QStringView text, QStringView pattern)
{
    qsizetype inText = 0;
    qsizetype inPattern = 0;
    qsizetype afterWildcard = -1;
    bool matches = true;
    QChar wanted;
    while (inPattern < pattern.size()) {
        const bool textLeft = inText < text.size();
        wanted = pattern[inPattern];
        matches = true;
        if (textLeft ? wanted == text[inText] || wanted == u'_' : wanted == u' ') {
            ++inText;
            if (inPattern + 1 < pattern.size() || inText >= text.size())
                ++inPattern;
        } else if (wanted == u'%') {
            afterWildcard = ++inPattern;
        } else if (afterWildcard < 0 || !textLeft) {
            matches = false;
            break;
        } else if (inPattern == afterWildcard) {
            ++inText;
        } else {
            inPattern = afterWildcard;
        }
    }
    return matches && (inText >= text.size() || wanted == u'%');
}

QString vldesc(QString text)
{
    for (QChar& character : text)
        character = QChar(std::max(254 - character.unicode(), 0));
    return text;
}

Value vlddesc(const Value& value)
{
    if (value.type() != Value::Type::Date && value.type() != Value::Type::DateTime)
        return value;

    constexpr double millisecondsPerDay = 86'400'000;
    // The empty date comes before any other.
    const QDateTime moment = value.isEmpty() ? QDateTime(QDate(1, 1, 1), QTime(0, 0)) : value.toDateTime();
    const double days = static_cast<double>(moment.date().daysTo(QDate(9999, 1, 1))) -
                        moment.time().msecsSinceStartOfDay() / millisecondsPerDay;
    return QString("%1").arg(days, 15, 'f', 6);
}

} // namespace crm
