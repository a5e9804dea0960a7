/*
 * Shows a workbook as tabs of table views, and lays out one sheet as a text document for printing.
 * Each view's model reads cells straight from the workbook but keeps its own copy of the sheet's
 * size, so `refresh` has to run after the workbook changes. Screen and print take fonts and
 * alignment from the same helpers.
 */
#include "platform/spreadsheet/workbook_view.h"

#include "platform/spreadsheet/cell_style.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QTextDocument>
#include <QTextTable>

namespace crm {

namespace {

QFont fontOf(const CellFormat& format)
{
    return {format.font, format.size, format.bold ? QFont::Bold : QFont::Normal};
}

Qt::Alignment alignmentOf(const Cell& cell)
{
    return cell.isNumber() ? Qt::AlignRight : Qt::AlignLeft;
}

/// One sheet of a workbook, for a table view.
class SheetModel : public QAbstractTableModel {
public:
    SheetModel(const Workbook& workbook, int index, QObject* parent)
        : QAbstractTableModel(parent), workbook_(workbook), index_(index)
    {
    }

    void refresh()
    {
        // The sizes change between the two reset calls, so the view drops its old indexes before
        // it sees the new counts.
        beginResetModel();
        rows_ = sheet().lastRow();
        columns_ = sheet().lastColumn();
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return rows_; }
    int columnCount(const QModelIndex&) const override { return columns_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The view counts from 0 and the sheet from 1, so the view's top left index asks for cell
        // (1, 1).
        const Cell& cell = sheet().cell(index.row() + 1, index.column() + 1);
        switch (role) {
        case Qt::DisplayRole:
            return cell.text();
        case Qt::FontRole:
            return fontOf(cell.format);
        case Qt::ForegroundRole:
            return colorOf(cell.format);
        case Qt::BackgroundRole:
            return QColor(Qt::white);
        case Qt::TextAlignmentRole:
            return (alignmentOf(cell) | Qt::AlignVCenter).toInt();
        default:
            return {};
        }
    }

private:
    const Sheet& sheet() const { return workbook_.sheets()[index_]; }

    // Only referred to, so the workbook must outlive the model.
    const Workbook& workbook_;
    int index_;
    int rows_ = 0;
    int columns_ = 0;
};

void writeCell(QTextCursor cursor, const Cell& cell)
{
    QTextBlockFormat paragraph;
    paragraph.setAlignment(alignmentOf(cell));
    cursor.setBlockFormat(paragraph);
    QTextCharFormat letters;
    letters.setFont(fontOf(cell.format));
    letters.setForeground(colorOf(cell.format));
    cursor.insertText(cell.text(), letters);
}

} // namespace

WorkbookWindow::WorkbookWindow(const Workbook& workbook) : workbook_(workbook)
{
    setTabPosition(South);
    refresh();
}

void WorkbookWindow::refresh()
{
    constexpr double pointsPerInch = 72;
    for (int index = 0; const Sheet& sheet : workbook_.sheets()) {
        // Existing tabs are reused. With two tabs and three sheets, the first two are refreshed
        // and the third is added.
        if (index == count()) {
            auto* added = new QTableView;
            // A view does not own its model, so the table is made its parent and deletes it.
            added->setModel(new SheetModel(workbook_, index, added));
            addTab(added, {});
        }
        auto* table = static_cast<QTableView*>(widget(index));
        static_cast<SheetModel*>(table->model())->refresh();
        // Widths are in points: 48 points on a 96 dpi screen make 48 * 96 / 72 = 64 pixels.
        for (const auto& [column, width] : sheet.columnWidths)
            table->setColumnWidth(column - 1, qRound(width * logicalDpiX() / pointsPerInch));
        table->setAccessibleName(sheet.name);
        // A tab takes a single ampersand as the mark of a shortcut key, so each is doubled in a
        // copy of the name.
        setTabText(index++, QString(sheet.name).replace('&', "&&"));
    }
    // Comes after the loop because the current sheet's tab may have only just been added.
    setCurrentIndex(workbook_.currentIndex());
}

std::unique_ptr<QTextDocument> printableSheet(const Sheet& sheet)
{
    auto document = std::make_unique<QTextDocument>();
    // A text table needs at least one row and one column.
    if (sheet.rows.empty())
        return document;

    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    const QTextTable* table = cursor.insertTable(sheet.lastRow(), sheet.lastColumn(), format);
    // Only stored cells are written; gaps stay as the empty table cells already inserted.
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells)
            writeCell(table->cellAt(row - 1, column - 1).firstCursorPosition(), cell);
    }
    cursor.endEditBlock();
    return document;
}

} // namespace crm
