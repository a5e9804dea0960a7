/*
 * Turns comma-separated text into a table with typed columns. The bytes are decoded and split into
 * records, short records are padded to the header's width, and then each column gets its type from
 * its cells before their text is converted to it. Whether a cell was quoted is kept beside its
 * text until then, because that decides both blankness and type.
 */
#include "platform/table_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <span>

namespace crm {

namespace {

struct Cell {
    QString text;
    bool quoted = false;

    bool isBlank() const { return text.isEmpty() && !quoted; }
};

using Record = std::vector<Cell>;

QString decoded(const QByteArray& bytes)
{
    // The stateless mode makes a sequence cut off at the end an error too. Latin-1 has a character
    // for every byte, so the fallback cannot fail.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

/// Splits the text into records, leaving blank lines out.
std::optional<std::vector<Record>> splitRecords(QStringView text)
{
    // There is one record with one cell from the start, so the last cell exists at every step.
    std::vector<Record> records(1, Record(1));
    bool inQuotes = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        Cell& cell = records.back().back();
        // The doubled quote is tested before the closing one, so "a""b" in quotes reads as a"b. A
        // quote opens a cell only when nothing precedes it; further on it is an ordinary
        // character.
        if (inQuotes && text.sliced(at).startsWith(u"\"\""))
            cell.text += text[++at];
        else if (inQuotes && character == u'"')
            inQuotes = false;
        else if (character == u'"' && cell.isBlank())
            inQuotes = cell.quoted = true;
        else if (!inQuotes && character == u',')
            records.back().emplace_back();
        else if (!inQuotes && (character == u'\n' || character == u'\r'))
            records.emplace_back(1);
        else
            cell.text += character;
    }
    if (inQuotes)
        return {};
    // The pair of line-end characters in Windows text leaves a blank record in between, which goes
    // here together with real blank lines. A line holding just "" is quoted and stays.
    std::erase_if(records, [](const Record& record) { return record.size() == 1 && record.front().isBlank(); });
    return records;
}

Value::Type cellType(const Cell& cell)
{
    using enum Value::Type;
    // "12.5" is an amount, while "007", "1.255" and a number with thirteen digits before the point
    // remain text.
    static const QRegularExpression number(R"(^-?(0|[1-9]\d{0,11})(\.\d\d?)?$)");
    if (cell.quoted)
        return Text;
    if (number.match(cell.text).hasMatch())
        return cell.text.contains(u'.') ? Amount : Integer;
    // A date counts only if writing it back gives the same characters.
    return Value(cell.text).as(Date).toText() == cell.text ? Date : Text;
}

Value::Type columnType(std::span<const Record> records, std::size_t column)
{
    using enum Value::Type;
    const auto isNumber = [](Value::Type type) { return type == Integer || type == Amount; };
    // Stays unset until the first filled cell. The cells 1, 2.50 and 3 give whole number, then
    // amount, then amount; once the type is text, no later cell changes it.
    std::optional<Value::Type> common;
    for (const Record& record : records) {
        if (record[column].isBlank())
            continue;
        const Value::Type type = cellType(record[column]);
        if (!common || common == type)
            common = type;
        else
            common = isNumber(*common) && isNumber(type) ? Amount : Text;
    }
    return common.value_or(Text);
}

TableFile typedTable(const Record& header, std::span<const Record> records)
{
    TableFile table{.rows = std::vector<Values>(records.size())};
    for (std::size_t column = 0; column < header.size(); ++column) {
        table.columns.append(header[column].text.trimmed());
        table.types.push_back(columnType(records, column));
        // Each pass adds one value to every row, so the rows stay equally long. Records must
        // already be as wide as the header.
        for (std::size_t row = 0; row < records.size(); ++row)
            table.rows[row].push_back(Value(records[row][column].text).as(table.types.back()));
    }
    return table;
}

} // namespace

std::optional<std::size_t> TableFile::indexOf(const QString& column) const
{
    const auto found =
        std::ranges::find(columns, column.toCaseFolded(), [](auto& name) { return name.toCaseFolded(); });
    if (found == columns.end())
        return {};
    return found - columns.begin();
}

std::optional<TableFile> readTableFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    auto records = splitRecords(decoded(file.readAll()));
    if (!records || records->empty())
        return {};

    const Record& header = records->front();
    const auto body = std::span(*records).subspan(1);
    for (Record& record : body) {
        if (record.size() > header.size())
            return {};
        // The added cells are blank and unquoted, so they have no say in the column's type.
        record.resize(header.size());
    }
    return typedTable(header, body);
}

} // namespace crm
