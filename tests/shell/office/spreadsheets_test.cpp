/*
 * Tests the workbook calls, the export of tables to sheets and the one-cell shortcuts, mostly by
 * writing a file and reading it back. Workbooks are reached through integer handles: open gives
 * one, put and get work on its current sheet, and save writes the file. Export and shortcuts take
 * a file name instead. Template, delimiter, read-only mode, message display and the table source
 * "vlsubf" are settings shared by the whole process, so the fixture puts them back after each
 * test.
 */
#include "office_test_support.h"
#include "platform/spreadsheet/workbook_file.h"
#include "shell/office/export/sheet_export.h"
#include "shell/office/sheet_shortcuts.h"
#include "shell/office/spreadsheets.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QTableView>

namespace crm {
namespace {

class Spreadsheets : public testing::Test {
protected:
    ~Spreadsheets() override
    {
        vlXDspMsg(false);
        vlXReadOnly(false);
        vlXTemplate({});
        vlXDelimiter({});
        vlsubf = {};
    }

    // A name with no file behind it opens as a new workbook, so this serves for writing as well as
    // for reading back.
    static int open(const QString& name)
    {
        int handle = 0;
        EXPECT_EQ(vlXOpen(name, handle), 0);
        return handle;
    }

    static Value at(int handle, int row, int column)
    {
        Value value;
        EXPECT_EQ(vlXGet(handle, row, column, value), 0);
        return value;
    }

    const ScratchFolder folder;
    // The second row has no number and no date, and its text looks like a formula. Exports must
    // write the missing number as 0, leave the date empty and keep the text as text.
    const TableFile companies{{"Id", "Nombre", "Alta"},
                              {Value::Type::Integer, Value::Type::Text, Value::Type::Date},
                              {{7, "Ñandú   ", QDate(2026, 3, 15)}, {{}, "=1+1", QDate()}}};
};

TEST_F(Spreadsheets, ValuesKeepTheirTypeThroughAFile)
{
    // Many of these would change type if the file stored bare text: "007" could turn into a
    // number, "=SUM(A1:A2)" into a formula, and the midnight time into a plain date.
    const Values values = {-42,
                           Money{1200},
                           Money{-5},
                           "=SUM(A1:A2)",
                           "007",
                           " ",
                           " <a&b>\r\nñ\t ",
                           QDate(2026, 3, 15),
                           {},
                           QDateTime({2026, 3, 15}, {0, 0})};
    const int written = open("a.xls");
    // The column is raised before use because cells count from 1, so the values land in columns 1
    // to 10.
    for (int column = 0; const Value& value : values)
        ASSERT_EQ(vlXPut(written, 3, ++column, value), 0);
    // XML cannot hold the bell character, so it comes back as a blank.
    vlXPut(written, 5, 1, "bell\a");
    vlXPut(written, 5, 2, QDate(1753, 1, 1));
    ASSERT_EQ(vlXSave(written), 0);

    const int read = open("a.xls");
    for (int column = 0; const Value& value : values)
        EXPECT_EQ(at(read, 3, ++column), value);
    EXPECT_EQ(at(read, 5, 1), Value("bell "));
    EXPECT_EQ(at(read, 5, 2), Value("01/01/1753")) << "spreadsheet programs have no dates that early";
}

TEST_F(Spreadsheets, SheetsAndFormatsPassFromATemplateToANewWorkbook)
{
    const int model = open("model.xls");
    EXPECT_EQ(vlXRenameSheet(model, "Ventas"), 0);
    // Selecting a sheet that does not exist creates it, with the blanks around its name removed.
    EXPECT_EQ(vlXSelectSheet(model, " Compras "), 0);
    EXPECT_EQ(vlXRenameSheet(model, "VENTAS"), OfficeError::BadArgument);
    EXPECT_EQ(vlXSelectSheet(model, "a/b"), OfficeError::BadArgument);
    EXPECT_EQ(vlXPut(model, "Total", 2, 3, " Courier New ", 14, 0x0000ff), 0);
    // The last two numbers before the color are a height and a width: two rows and two columns
    // from row 1, column 2 reach the "Total" cell at 2, 3. Its color changes, while font and size
    // stay.
    EXPECT_EQ(vlXPutFormat(model, 1, 2, 2, 2, 0xff8000), 0);
    ASSERT_EQ(vlXSave(model), 0);

    vlXTemplate(" model.xls ");
    const int copy = open("copy.xls");
    // The copy opens on another sheet than "Compras", so the cell is empty until that sheet is
    // selected.
    EXPECT_TRUE(at(copy, 2, 3).isNull());
    vlXSelectSheet(copy, "compras");
    Value value;
    QString font;
    int size = 0;
    int color = 0;
    EXPECT_EQ(vlXGet(copy, value, 2, 3, font, size, color), 0);
    EXPECT_EQ(std::tie(value, font, size, color), std::tuple(Value("Total"), QString("Courier New"), 14, 0xff8000));

    vlXClear(copy);
    vlXDelimiter(";");
    vlXPut(copy, 2, 1, "a;b");
    // With a delimiter set, one put fills neighboring cells: "a" goes to column 1 and "b" to
    // column 2.
    EXPECT_EQ(at(copy, 2, 2), Value("b"));
    EXPECT_TRUE(at(copy, 2, 3).isNull());
}

TEST_F(Spreadsheets, AFileThatCannotBeFullyReadIsRefusedAndKept)
{
    vlxlscre({.sheet = "good.xls", .visible = false}, companies);
    const QByteArray good = folder.read("good.xls");
    // This handle was opened while the file was still good, so its save below has to examine the
    // file on disk again before replacing it.
    const int openedEarlier = open("good.xls");
    const auto with = [&](const char* old, const char* text) { return QByteArray(good).replace(old, text); };

    // Each content differs from the good file in one respect: another format, a missing end, extra
    // markup, a formula, a chart, too many decimals, rich text or an unfamiliar number format.
    // Saving over such a file would lose what was not understood, so opening, saving and exporting
    // must refuse and leave its bytes alone.
    for (const QByteArray& content :
         {QByteArray("\xd0\xcf\x11\xe0 binary"), good.left(good.size() - 20), good + "<more/>",
          with("<Cell ", R"(<Cell ss:Formula="=1" )"), with("</Table>", "</Table><Chart/>"), with(">7<", ">3.14159<"),
          with(">=1+1<", "><B>rich</B><"), with("dd/mm/yyyy", "0%")}) {
        SCOPED_TRACE(content.toStdString());
        folder.write("good.xls", content);
        int handle = -1;
        EXPECT_EQ(vlXOpen("good.xls", handle), OfficeError::UnknownFormat);
        EXPECT_EQ(handle, 0);
        EXPECT_EQ(vlXSave(openedEarlier), OfficeError::UnknownFormat);
        EXPECT_THROW(vlxlscre({.sheet = "good.xls", .visible = false}, companies), OfficeFailure);
        EXPECT_EQ(folder.read("good.xls"), content);
    }
}

TEST_F(Spreadsheets, FailuresGiveTheirCode)
{
    const int handle = open("a.xls");
    int error = 0;
    EXPECT_EQ(vlXPut(handle, 0, 1, 5), OfficeError::BadArgument);
    EXPECT_EQ(vlXRunMacro(handle, "Total"), OfficeError::Unsupported);
    EXPECT_EQ(vlXError(error), OfficeError::Unsupported);
    // Opening a name in a missing folder still succeeds, since nothing is written until the save.
    EXPECT_EQ(vlXSave(open("missing/a.xls")), OfficeError::CannotWrite);
    EXPECT_EQ(vlXSave(handle), 0);
    EXPECT_EQ(vlXClose(handle), 0);
    EXPECT_EQ(vlXSave(handle), OfficeError::BadHandle);

    vlXReadOnly(true);
    EXPECT_EQ(vlXSave(open("a.xls")), OfficeError::ReadOnly);
    // In read-only mode a missing file is an error, because a new workbook could not be saved.
    EXPECT_EQ(vlXOpen("b.xls", error), OfficeError::CannotRead);
    vlXDspMsg(true);
    // The handle was closed above, and with messages switched on the failure is also shown to the
    // user.
    EXPECT_EQ(messageOf([&] { vlXShow(handle); }), "The document is not open");
}

TEST_F(Spreadsheets, ShowsAndPrintsWhatItHolds)
{
    const int handle = open("shown.xls");
    ASSERT_EQ(vlXShow(handle), 0);
    // The put comes after the window is shown, so the view has to follow the workbook. Its model
    // counts from 0, which makes row 100, column 2 the index 99, 1.
    vlXPut(handle, 100, 2, Money{150});
    ASSERT_TRUE(visibleWindow("shown.xls"));
    EXPECT_EQ(visibleWindow("shown.xls")->findChild<QTableView*>()->model()->index(99, 1).data().toString(), "1,50");
    vlXHide(handle);
    EXPECT_FALSE(visibleWindow("shown.xls"));

    const NextDialog<QPrintPreviewDialog> user([](QPrintPreviewDialog& preview) {
        // The value in row 100 stretches the sheet past a single page.
        EXPECT_GT(preview.findChild<QPrintPreviewWidget*>()->pageCount(), 1);
        preview.reject();
    });
    EXPECT_EQ(vlXPrint(handle, true), 0);
    // Where a default printer exists this call is skipped, as it would put the sheet on paper.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        EXPECT_EQ(vlXPrint(handle), OfficeError::CannotPrint);
    }
}

TEST_F(Spreadsheets, ExportWritesTitlesAndRowsOverAnExistingFile)
{
    // The dot in the folder's name must not pass for a file extension, so ".XLS" is still added.
    QDir().mkdir("v1.0");
    const QString path = vlxlscre({.sheet = "v1.0/empresas", .row = 0, .column = 0, .visible = false}, companies);
    EXPECT_EQ(path, QDir().absoluteFilePath("v1.0/empresas.XLS"));
    vlsubf = [&] { return companies; };
    // No table is passed here, so the rows come from "vlsubf". Two titles are given for three
    // columns, and the third falls back to the table's own "Alta".
    vlxlscre({.sheet = path, .row = 2, .column = 3, .titles = {"Código", "Empresa"}, .visible = false});

    const Sheet sheet = readWorkbook(path).currentSheet();
    // Row 0 and column 0 of the first export count as 1. The second starts at row 2, column 3, and
    // overwrites just the cells it covers: the date of the first data row gives way to "Código",
    // while 7 and "Ñandú" beside it remain.
    const std::vector<Values> expected = {{"Id", "Nombre", "Alta", {}, {}},
                                          {7, "Ñandú", "Código", "Empresa", "Alta"},
                                          {0, "=1+1", 7, "Ñandú", QDate(2026, 3, 15)},
                                          {{}, {}, 0, "=1+1", {}}};
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(sheet.cell(row, column).value, expected[row - 1][column - 1]) << row << ',' << column;
    }
    EXPECT_TRUE(sheet.cell(2, 3).format.bold);
    EXPECT_FALSE(sheet.cell(3, 3).format.bold);
    EXPECT_GT(sheet.columnWidths.at(5), sheet.columnWidths.at(1));
}

TEST_F(Spreadsheets, ExportTakesATableFileOrSaysWhatIsMissing)
{
    const SheetExport target{.sheet = "out", .visible = false};
    EXPECT_EQ(messageOf([&] { vlxlscre(target); }), "Subfile variable does not exist");
    // An unset source and a source that yields no table are told apart by their messages.
    vlsubf = [] { return std::nullopt; };
    EXPECT_EQ(messageOf([&] { vlxlscre(target); }), "Subfile does not exist");
    EXPECT_EQ(messageOf([&] { vlxlscre(target, "rubros"); }), "File does not exist");
    EXPECT_FALSE(QFile::exists("out.XLS"));

    folder.write("rubros.csv", "Id,Rubro\n");
    // A table with headings and no rows still gives a sheet, with the title line as its last row.
    EXPECT_EQ(readWorkbook(vlxlscre(target, "rubros")).currentSheet().lastRow(), 1);
}

TEST_F(Spreadsheets, ShortcutsWriteOneCellAndShowAFile)
{
    // Unlike vlXOpen, the shortcut does not start a new workbook when the file is missing.
    EXPECT_EQ(messageOf([] { vlxlsval("hoja", 1); }), "Sheet does not exist");
    folder.write("rota.XLS", "not a sheet");
    EXPECT_EQ(messageOf([] { vlxlsvie("rota"); }), "Could not open sheet");

    vlxlscre({.sheet = "hoja", .visible = false}, companies);
    vlxlsval("hoja", Money{995}, {.row = 4, .column = 0, .visible = false, .size = 12, .color = 255});
    // Column 0 again means the first one, so the value is read back from row 4, column 1.
    EXPECT_EQ(readWorkbook("hoja.XLS").currentSheet().cell(4, 1), (Cell{Money{995}, {.size = 12, .color = 255}}));
    EXPECT_FALSE(visibleWindow("hoja.XLS"));
    vlxlsvie("hoja");
    EXPECT_TRUE(visibleWindow("hoja.XLS"));
}

} // namespace
} // namespace crm
