/*
 * Parses the CREATE TABLE statements of the table script into a list of tables and columns, and
 * builds from that list the statements that it runs through the other user. The values depend only
 * on the column, the key and the content, so a fill can be repeated with the same result. Tables
 * are relaxed before they are filled, since relaxing drops them with their rows. The first column
 * of a table serves as its key throughout.
 */
#include "app/table_filler.h"

#include <QFile>
#include <QRegularExpression>

#include <map>

namespace crm {

namespace {

using Content = TableFiller::Content;

struct TableColumn {
    QString name;
    QString type;
    int length = 0;
};

struct Table {
    QString name;
    QString definition;
    QList<TableColumn> columns; ///< The first is the key.
};

QList<Table> readTables()
{
    // The body may hold parentheses, as in CHAR(30), but no semicolon: the match ends at the ");"
    // that closes the statement.
    const QRegularExpression tablePattern(R"(CREATE TABLE (\w+) \(([^;]*)\);)");
    // The length is captured only where digits follow in parentheses. CHAR(30) gives 30, and a
    // plain DATE gives an empty capture, which toInt() turns into 0.
    const QRegularExpression columnPattern(R"((\w+) +(INTEGER|SMALLINT|DECIMAL|DATE|CHAR|TEXT)(?:\((\d+))?)");
    QFile script(TABLE_SCRIPT);
    script.open(QIODevice::ReadOnly);
    QList<Table> tables;
    for (const auto& match : tablePattern.globalMatch(QString::fromUtf8(script.readAll()))) {
        // The whole statement is kept beside its body so that the table can be created again from
        // it.
        Table table{match.captured(1), match.captured(0)};
        for (const auto& column : columnPattern.globalMatch(match.captured(2)))
            table.columns.append({column.captured(1), column.captured(2), column.captured(3).toInt()});
        tables.append(table);
    }
    return tables;
}

const QList<Table>& tables()
{
    // The script is read on first use only, and the references handed out stay valid until the
    // program ends.
    static const QList<Table> all = readTables();
    return all;
}

/// The usual codes of a one-letter column.
QString codesOf(const QString& column)
{
    static const std::map<QString, QString> codes{{"SerEst", "PF"},  {"InstEstad", "PF"}, {"ContEst", "PF"},
                                                  {"PresEst", "PF"}, {"SerMoneda", "12"}, {"EmpCliSN", "SSSN"}};
    return codes.contains(column) ? codes.at(column) : "SN";
}

Value valueOf(const TableColumn& column, int key, Content content)
{
    if (content == Content::Nulls)
        return {};
    // 32000 still fits the type but lies far beyond the keys of a short fill. Other contents cycle
    // through 1 to 4, so key 5 gives 1 + 4 % 4 = 1 again.
    if (column.type == "SMALLINT")
        return content == Content::Dangling ? 32000 : column.name == "LlamEsta" ? 1 + key % 2 : 1 + (key - 1) % 4;
    if (column.type == "DECIMAL")
        return Money{content == Content::Overlong ? -999'999'999'999 : key * 12'345};
    if (column.type == "DATE")
        return content == Content::Overlong ? QDate(1492, 10, 12) : QDate(2026, 3, 1).addDays(key);
    // The piece has 9 characters, so a column with a length gets 540 and one without gets 36,000.
    // It mixes markup, a quote, a placeholder and line breaks.
    if (content == Content::Overlong)
        return QString("<b>Ñ'%1\n\t").repeated(column.length > 0 ? 60 : 4000);
    // Key 3 in a column ProdNom of length 5 gives "3 Pro". A length of 0 becomes -1, with which
    // left() returns the whole text.
    if (column.length != 1)
        return QString("%1 %2").arg(key).arg(column.name).left(column.length > 0 ? column.length : -1);
    // The codes are taken in turn by key: "PF" gives P, F, P, and "SSSN" gives N for every fourth
    // key.
    const QString codes = codesOf(column.name);
    return content == Content::Dangling ? "?" : codes.mid((key - 1) % codes.size(), 1);
}

QString whereKey(const Table& table)
{
    return " WHERE [" + table.columns.first().name + "] = ?";
}

} // namespace

void TableFiller::relaxTables()
{
    for (const Table& table : tables()) {
        other_.run("DROP TABLE " + table.name);
        // Only columns declared with a default lose their NOT NULL; the others keep it.
        other_.run(QString(table.definition).replace(" NOT NULL DEFAULT", " DEFAULT"));
    }
}

void TableFiller::fill(const std::vector<Content>& rows)
{
    for (const Table& table : tables()) {
        QStringList names;
        for (const TableColumn& column : table.columns)
            names.append(column.name);
        Values values;
        // The values lie flat, row after row and in the order of the names, because they are bound
        // to the question marks in that order. There must be at least one row, or nothing would
        // follow VALUES.
        for (int key = 1; key <= std::ssize(rows); ++key) {
            values.push_back(key);
            for (const TableColumn& column : table.columns.mid(1))
                values.push_back(valueOf(column, key, rows[key - 1]));
        }
        const QString row = "(" + QStringList(names.size(), "?").join(", ") + ")";
        other_.run("DELETE FROM [" + table.name + "]");
        other_.run(QString("INSERT INTO [%1] ([%2]) VALUES %3")
                       .arg(table.name, names.join("], ["), QStringList(std::ssize(rows), row).join(", ")),
                   values);
    }
}

void TableFiller::change(int table, int key, int likeKey)
{
    const Table& changed = tables()[table % tables().size()];
    for (const TableColumn& column : changed.columns.mid(1)) {
        // The new value is bound to the first question mark and the key to the one in the WHERE
        // clause, so their order matters.
        other_.run(QString("UPDATE [%1] SET [%2] = ?").arg(changed.name, column.name) + whereKey(changed),
                   {valueOf(column, likeKey, Content::Sound), key});
    }
}

void TableFiller::remove(int table, int key)
{
    const Table& changed = tables()[table % tables().size()];
    other_.run("DELETE FROM [" + changed.name + "]" + whereKey(changed), {key});
}

QStringList TableFiller::overfullColumns()
{
    QStringList overfull;
    for (const Table& table : tables()) {
        for (const auto& [name, type, length] : table.columns) {
            // CHAR(30) is searched for texts longer than 30. A type without a limit here leaves
            // the condition empty and its column is skipped.
            const QString excess = type == "CHAR"       ? QString("LENGTH([%1]) > %2").arg(name).arg(length)
                                   : type == "DECIMAL"  ? QString("[%1] >= 100000000").arg(name)
                                   : type == "SMALLINT" ? QString("[%1] > 32767").arg(name)
                                                        : QString();
            if (!excess.isEmpty() && !other_.rows("SELECT 1 FROM [" + table.name + "] WHERE " + excess).isEmpty())
                overfull.append(table.name + "." + name);
        }
    }
    return overfull;
}

} // namespace crm
