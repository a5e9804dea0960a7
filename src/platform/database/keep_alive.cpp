#include "platform/database/keep_alive.h"

#include <QRegularExpression>

#include <vector>

namespace crm {

namespace {

/// One `key=value` of a connection text. The value is as written, braces included.
struct Entry {
    QString key;
    qsizetype valueStart = 0;
    qsizetype valueLength = 0;
};

/// In a braced value, "}}" stands for "}"; a value without braces runs to the next ';'.
std::vector<Entry> entriesOf(const QString& text)
{
    std::vector<Entry> entries;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype equals = text.indexOf('=', at);
        const qsizetype semicolon = text.indexOf(';', at);
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            at = semicolon < 0 ? text.size() : semicolon + 1;
            continue;
        }
        qsizetype start = equals + 1;
        while (start < text.size() && text[start] == ' ')
            ++start;
        qsizetype end = start;
        if (end < text.size() && text[end] == '{') {
            for (++end; end < text.size() && !(text[end] == '}' && text.mid(end, 2) != "}}"); ++end) {
                if (text[end] == '}')
                    ++end;
            }
        }
        end = text.indexOf(';', end);
        if (end < 0)
            end = text.size();
        entries.push_back({text.mid(at, equals - at).trimmed().toLower(), start, end - start});
        at = end + 1;
    }
    return entries;
}

QString valueOf(const QString& text, const Entry& entry)
{
    QString value = text.mid(entry.valueStart, entry.valueLength).trimmed();
    if (value.startsWith('{') && value.endsWith('}'))
        value = value.mid(1, value.size() - 2);
    return value;
}

const Entry* find(const std::vector<Entry>& entries, const QString& key)
{
    const Entry* found = nullptr;
    for (const Entry& entry : entries) {
        if (entry.key == key)
            found = &entry;
    }
    return found;
}

/// The parts whose keyword the text does not set itself.
QString unlessSet(const std::vector<Entry>& entries, std::initializer_list<std::pair<QString, QString>> parts)
{
    QString kept;
    for (const auto& [keyword, part] : parts) {
        if (!find(entries, keyword))
            kept += part;
    }
    return kept;
}

QString appended(const QString& text, const QString& entries)
{
    return text.isEmpty() || text.endsWith(';') ? text + entries : text + ';' + entries;
}

/// libpq's parameters, handed over by psqlODBC's `pqopt`. A send that stays unacknowledged gives up after 10 s, an idle
/// wait for an answer after 11 s of silence. Its login time-out already bounds a connect: `connect_timeout` would
/// clash with it.
QString forPostgreSql(const QString& text, const std::vector<Entry>& entries)
{
    // The driver's own keep-alive keywords clash with libpq's parameters for the same.
    const QString ours = unlessSet(entries, {{"keepalivetime", "keepalives=1 keepalives_idle=5 "},
                                             {"keepaliveinterval", "keepalives_interval=2 "}}) +
                         "keepalives_count=3 tcp_user_timeout=10000";

    // The driver takes the last pqopt, and libpq the last value of a parameter.
    const Entry* own = find(entries, "pqopt");
    if (!own)
        return appended(text, "pqopt={" + ours + "}");
    const QString theirs = valueOf(text, *own);
    return QString(text).replace(own->valueStart, own->valueLength,
                                 "{" + ours + (theirs.isEmpty() ? "" : " ") + theirs + "}");
}

/// Microsoft's driver probes after 5 s of silence, then every second.
QString forSqlServer(const QString& text, const std::vector<Entry>& entries)
{
    const QString ours =
        unlessSet(entries, {{"keepalive", "KeepAlive=5;"}, {"keepaliveinterval", "KeepAliveInterval=1;"}});
    return ours.isEmpty() ? text : appended(text, ours);
}

} // namespace

QString withKeepAlives(const QString& connectionText)
{
    static const QRegularExpression postgreSql("postgres|psqlodbc", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression microsoft(R"(msodbcsql|ODBC Driver \d+ for SQL Server)",
                                              QRegularExpression::CaseInsensitiveOption);
    const std::vector<Entry> entries = entriesOf(connectionText);
    const Entry* driver = find(entries, "driver");
    if (!driver)
        return connectionText;
    const QString name = valueOf(connectionText, *driver);
    if (name.contains(postgreSql))
        return forPostgreSql(connectionText, entries);
    if (name.contains(microsoft))
        return forSqlServer(connectionText, entries);
    return connectionText;
}

} // namespace crm
