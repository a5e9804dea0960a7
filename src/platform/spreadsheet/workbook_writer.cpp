/*
 * Writes a workbook as XML into memory and hands over the bytes only once they are complete. The
 * cells are walked twice: first to declare each distinct style, then to write the sheets, where a
 * cell finds its style's ID again in the list kept from the first walk. The output keeps to the
 * order and the places that the reader demands.
 */
#include "platform/documents/document_file.h"
#include "platform/documents/office_error.h"
#include "platform/spreadsheet/cell_style.h"
#include "platform/spreadsheet/workbook_file.h"

#include <QBuffer>
#include <QXmlStreamWriter>

#include <algorithm>

namespace crm {

namespace {

QString isoMoment(const Value& value)
{
    // A date is written with midnight, as in 2024-05-01T00:00:00.000, which the reader turns back
    // into a date when the style is not a date-time one.
    const QTime time = value.type() == Value::Type::Date ? QTime(0, 0) : value.toDateTime().time();
    return value.toDate().toString(Qt::ISODate) + 'T' + time.toString(Qt::ISODateWithMs);
}

/// Turns a workbook into the text of its file.
class WorkbookWriter {
public:
    explicit WorkbookWriter(QIODevice& device) : xml_(&device) {}

    bool write(const Workbook& workbook)
    {
        xml_.writeStartDocument();
        xml_.writeProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
        xml_.writeStartElement("Workbook");
        // The same namespace is bound twice because a default namespace covers elements but not
        // attributes. Attributes need the prefix, or the reader would refuse them.
        xml_.writeAttribute("xmlns", spreadsheetNamespace);
        xml_.writeAttribute("xmlns:ss", spreadsheetNamespace);
        writeStyles(workbook);
        for (const Sheet& sheet : workbook.sheets())
            writeSheet(sheet);
        xml_.writeEndDocument();
        // The stream remembers a failure from any earlier step, such as a character that XML
        // cannot hold, so one check at the end is enough.
        return !xml_.hasError();
    }

private:
    /// Names a cell's style, and declares it when it is the first of its kind.
    QString styleOf(const Cell& cell)
    {
        // The value's type is part of the style, since a date and a text in the same font need
        // different number formats.
        const CellStyle style{cell.format, cell.value.type()};
        const auto index = std::ranges::find(styles_, style) - styles_.begin();
        QString id = 's' + QString::number(index);
        // A position one past the end means a new style, which then takes exactly that place, so
        // "s0" is the first in the list. The declaration is written at once, which is right only
        // while `Styles` is open. During the second walk each lookup succeeds and nothing is
        // written here.
        if (index == std::ssize(styles_)) {
            styles_.push_back(style);
            writeStyle(id, style);
        }
        return id;
    }

    void writeStyles(const Workbook& workbook)
    {
        xml_.writeStartElement("Styles");
        for (const Sheet& sheet : workbook.sheets()) {
            for (const auto& [row, cells] : sheet.rows) {
                for (const auto& [column, cell] : cells)
                    styleOf(cell);
            }
        }
        xml_.writeEndElement();
    }

    void writeStyle(const QString& id, const CellStyle& style)
    {
        xml_.writeStartElement("Style");
        xml_.writeAttribute("ss:ID", id);
        // An empty element still takes the attributes that follow and closes itself, so only
        // `Style` needs an end call.
        xml_.writeEmptyElement("Font");
        xml_.writeAttribute("ss:FontName", style.format.font);
        xml_.writeAttribute("ss:Size", QString::number(style.format.size));
        xml_.writeAttribute("ss:Color", colorOf(style.format).name());
        xml_.writeAttribute("ss:Bold", style.format.bold ? "1" : "0");
        xml_.writeEmptyElement("NumberFormat");
        xml_.writeAttribute("ss:Format", numberFormats.at(style.type));
        xml_.writeEndElement();
    }

    void writeSheet(const Sheet& sheet)
    {
        xml_.writeStartElement("Worksheet");
        xml_.writeAttribute("ss:Name", sheet.name);
        xml_.writeStartElement("Table");
        // Columns go before rows. In both loops the places must ascend, since the reader refuses
        // an index that is not above the one before.
        for (const auto& [column, width] : sheet.columnWidths) {
            startAt("Column", column);
            xml_.writeAttribute("ss:Width", QString::number(width));
            xml_.writeEndElement();
        }
        for (const auto& [row, cells] : sheet.rows) {
            // Whitespace between rows, which the reader skips, keeps the file from being one long
            // line.
            xml_.writeCharacters("\n");
            startAt("Row", row);
            for (const auto& [column, cell] : cells)
                writeCell(column, cell);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // Leaves the element open for further attributes and children; the caller has to close it.
    void startAt(const QString& element, int index)
    {
        xml_.writeStartElement(element);
        xml_.writeAttribute("ss:Index", QString::number(index));
    }

    void writeCell(int column, const Cell& cell)
    {
        startAt("Cell", column);
        xml_.writeAttribute("ss:StyleID", styleOf(cell));
        // An empty cell gets no data element but keeps its style, so its format survives.
        if (cell.isNumber())
            writeData("Number", cell.value.toText());
        else if (cell.value.type() == Value::Type::Text)
            writeData("String", cell.value.toText());
        else if (!cell.value.isNull())
            writeData("DateTime", isoMoment(cell.value));
        xml_.writeEndElement();
    }

    void writeData(const QString& type, QStringView text)
    {
        xml_.writeStartElement("Data");
        xml_.writeAttribute("ss:Type", type);
        // Readers take a bare line break for a blank.
        qsizetype start = 0;
        // Copies the text in pieces between line breaks, writing each break as a character
        // reference: "a", newline, "b" becomes a&#10;b. `start` is the first character not yet
        // written, and the call after the loop writes the rest.
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text[at] == '\n' || text[at] == '\r') {
                xml_.writeCharacters(text.sliced(start, at - start).toString());
                xml_.writeEntityReference('#' + QString::number(text[at].unicode()));
                start = at + 1;
            }
        }
        xml_.writeCharacters(text.sliced(start).toString());
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    // A style's position here is the number in its ID, so entries must not be moved or removed.
    std::vector<CellStyle> styles_;
};

} // namespace

void writeWorkbook(const Workbook& workbook, const QString& path)
{
    // The whole text is built first, so characters that cannot be saved raise the failure before
    // the file at the path is touched.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WorkbookWriter(buffer).write(workbook))
        throw OfficeFailure(OfficeError::CannotWrite, "The workbook holds characters that cannot be saved in " + path);
    writeDocumentFile(path, buffer.data());
}

} // namespace crm
