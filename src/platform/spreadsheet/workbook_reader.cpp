/*
 * Parses a workbook in one forward pass over a single XML cursor that the reader's methods share.
 * A loop over `nextChild` at each level runs until its element's end tag, so a method that enters
 * an element must leave the cursor on that end tag for its caller. Styles are collected by ID and
 * looked up as cells are read, so a style has to come before the cells that use it. What the
 * reader does not recognise goes through `require`, which throws and so ends the read without a
 * partial workbook.
 */
#include "platform/documents/document_file.h"
#include "platform/documents/office_error.h"
#include "platform/spreadsheet/cell_style.h"
#include "platform/spreadsheet/workbook_file.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace crm {

namespace {

/// Reads a workbook's file, stopping at the first element, attribute or value that it could not write back.
class WorkbookReader {
public:
    explicit WorkbookReader(const QString& path) : path_(path), xml_(readDocumentFile(path)) {}

    Workbook read()
    {
        std::vector<Sheet> sheets;
        // A well-formed document has one root, so the outer loop's second call reads on to the
        // document's end, where anything wrong after the root is still noticed.
        while (nextChild()) {
            expect(u"Workbook");
            while (nextChild()) {
                if (is(u"Styles"))
                    readStyles();
                else
                    sheets.push_back(readSheet());
            }
        }
        require(!sheets.empty(), "no sheets");
        return Workbook(std::move(sheets));
    }

private:
    void require(bool condition, const char* problem) const
    {
        if (condition)
            return;
        // The three texts go in with one `arg` call, so a percent sign in the path is not taken
        // for a place marker.
        throw OfficeFailure(OfficeError::UnknownFormat, QString("%1 is not a sheet that this program can keep (%2: %3)")
                                                            .arg(path_, xml_.name().toString(), problem));
    }

    /// Enters the next child of the current element; false at that element's end, or the document's.
    bool nextChild()
    {
        // The XML declaration, processing instructions and indentation match neither break
        // condition and are passed over. After the root's end tag the loop runs out at the
        // document's end and the result is false.
        while (!xml_.atEnd()) {
            xml_.readNext();
            require(!xml_.hasError() && !xml_.isDTD(), "not plain XML");
            require(!xml_.isCharacters() || xml_.isWhitespace(), "stray text");
            if (xml_.isStartElement() || xml_.isEndElement())
                break;
        }
        return xml_.isStartElement();
    }

    // Moves from an element's start, or from its last child's end, to its own end tag. Leaving
    // this out would make the caller's next `nextChild` stop at that end tag and finish its loop
    // too early.
    void leave() { require(!nextChild(), "unknown element"); }

    bool is(QStringView element) const { return xml_.name() == element && xml_.namespaceUri() == spreadsheetNamespace; }

    void expect(QStringView element, std::initializer_list<QStringView> attributes = {}) const
    {
        require(is(element), "unknown element");
        // Namespace declarations are not among these attributes, so the root passes with an empty
        // list.
        for (const QXmlStreamAttribute& attribute : xml_.attributes()) {
            require(attribute.namespaceUri() == spreadsheetNamespace &&
                        std::ranges::find(attributes, attribute.name()) != attributes.end(),
                    "unknown attribute");
        }
    }

    QString text(const QString& attribute, const QString& fallback = {}) const
    {
        // `value` is only a view, so the attributes stay in a local variable while it is in use.
        const QXmlStreamAttributes attributes = xml_.attributes();
        const QStringView value = attributes.value(spreadsheetNamespace, attribute);
        return value.isEmpty() ? fallback : value.toString();
    }

    // The fallback takes the same route as a written value. Text such as "10.5", or a number too
    // large for an int, is refused rather than rounded.
    int number(const QString& attribute, int fallback) const
    {
        bool valid = false;
        const int value = text(attribute, QString::number(fallback)).toInt(&valid);
        require(valid, "not a whole number");
        return value;
    }

    /// The place of a row, column or cell: the one it names, else the one after the previous.
    int indexAfter(int previous) const
    {
        // After place 3, a missing index gives 4 and a written 7 gives 7, while a written 3 is
        // refused. Callers start from 0, so the first place is at least 1.
        const int index = number("Index", previous + 1);
        require(index > previous, "out of order");
        Sheet::checkPlace(index, 1);
        return index;
    }

    void readStyles()
    {
        while (nextChild()) {
            expect(u"Style", {u"ID", u"Name"});
            // The entry is made on first use, so a style without children stays plain, and one
            // with the ID "Default" changes the preset entry.
            CellStyle& style = styles_[text("ID")];
            while (nextChild()) {
                if (is(u"Font"))
                    style.format = readFont();
                else
                    style.type = readNumberFormat();
                // Both readers above look only at attributes, so the end tag is still to come.
                leave();
            }
        }
    }

    CellFormat readFont() const
    {
        expect(u"Font", {u"FontName", u"Size", u"Color", u"Bold"});
        const CellFormat plain;
        const QColor color(text("Color", "#000000"));
        require(color.isValid(), "unknown colour");
        return {.font = text("FontName", plain.font),
                .size = number("Size", plain.size),
                .color = colorNumber(color),
                .bold = number("Bold", 0) != 0};
    }

    Value::Type readNumberFormat() const
    {
        expect(u"NumberFormat", {u"Format"});
        const QString format = text("Format", "General");
        // Searches by format text the table that the writer indexes by type; the first entry with
        // that text wins.
        const auto known = std::ranges::find_if(numberFormats, [&](const auto& each) { return each.second == format; });
        require(known != numberFormats.end(), "unknown format");
        return known->first;
    }

    Sheet readSheet()
    {
        expect(u"Worksheet", {u"Name"});
        Sheet sheet{.name = text("Name")};
        // A sheet without a table is valid and stays empty; a second child is refused by `leave`.
        if (nextChild()) {
            readTable(sheet);
            leave();
        }
        return sheet;
    }

    void readTable(Sheet& sheet)
    {
        expect(u"Table", {u"ExpandedRowCount", u"ExpandedColumnCount"});
        // Rows and columns count separately, both from 0. The expanded counts are allowed but not
        // read, as the places come from the elements themselves.
        for (int row = 0, column = 0; nextChild();) {
            if (is(u"Column")) {
                expect(u"Column", {u"Index", u"Width"});
                column = indexAfter(column);
                // A missing width reads as 0 and leaves the column without an entry.
                if (const double width = text("Width").toDouble(); width > 0)
                    sheet.columnWidths[column] = width;
                leave();
            } else {
                expect(u"Row", {u"Index"});
                row = indexAfter(row);
                readRow(sheet, row);
            }
        }
    }

    void readRow(Sheet& sheet, int row)
    {
        for (int column = 0; nextChild();) {
            expect(u"Cell", {u"Index", u"StyleID"});
            column = indexAfter(column);
            const auto style = styles_.find(text("StyleID", "Default"));
            require(style != styles_.end(), "unknown style");
            // The format is set before any data is looked for, so a cell that has only a style
            // keeps it.
            sheet.edit(row, column).format = style->second.format;
            if (nextChild()) {
                sheet.put(row, column, readData(style->second.type));
                leave();
            }
        }
    }

    Value readData(Value::Type shownAs)
    {
        expect(u"Data", {u"Type"});
        // The type is taken first because the attributes are gone once the cursor moves on to the
        // text.
        const QString type = text("Type");
        // An element inside the text sets the reader's error, and otherwise the cursor ends on the
        // end tag of `Data`, as `readRow` expects.
        const QString content = xml_.readElementText();
        require(!xml_.hasError(), "formatted text");
        if (type == "Number")
            return toNumber(content, shownAs);
        if (type == "DateTime")
            return toMoment(content, shownAs);
        require(type == "String", "unknown type");
        return content;
    }

    Value toNumber(const QString& content, Value::Type shownAs) const
    {
        require(shownAs != Value::Type::Date && shownAs != Value::Type::DateTime, "a number shown as a date");
        bool valid = false;
        // "12" becomes a whole number unless its style shows amounts; "12.5" fails this parse and
        // goes on as an amount.
        if (const qint64 whole = content.toLongLong(&valid); valid && shownAs != Value::Type::Amount)
            return whole;
        Value amount = Value(content).toMoney();
        // Comparing as doubles lets "12.5" equal "12.50", whereas digits that the amount has
        // dropped make the two differ. The call also sets `valid` anew for the check below.
        const bool exact = content.toDouble(&valid) == amount.toText().toDouble();
        require(valid && exact, "not a number of at most two decimals");
        return amount;
    }

    Value toMoment(const QString& content, Value::Type shownAs) const
    {
        const QDate date = QDate::fromString(content.section('T', 0, 0), Qt::ISODate);
        const QTime time = QTime::fromString(content.section('T', 1), Qt::ISODateWithMs);
        require(date.isValid() && time.isValid(), "not a date");
        // Midnight counts as a plain date unless the style shows a time: 2024-05-01T00:00:00 gives
        // a date in a date style and a date-time in a date-time style. Another time of day is kept
        // whatever the style.
        return shownAs != Value::Type::DateTime && time == QTime(0, 0) ? Value(date) : Value(QDateTime(date, time));
    }

    QString path_;
    QXmlStreamReader xml_;
    // The preset entry serves cells that name no style, even when the file declares none.
    std::map<QString, CellStyle> styles_{{"Default", {}}};
};

} // namespace

Workbook readWorkbook(const QString& path)
{
    return WorkbookReader(path).read();
}

} // namespace crm
