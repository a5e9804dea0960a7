/*
 * Checks grids whose cells are edited in place, on both database engines. One screen has a column
 * of each cell kind. The other is a header with lines, where leaving a changed line calls back
 * into the form, which picks an insert, update or delete by mode. The tests compare three views of
 * the result: the rows on screen, the form's mode, and the table as read through a second access
 * to the database.
 */
#include "framework/grid/cell_columns.h"
#include "framework/grid/lines_grid.h"
#include "framework/list/list_screen.h"
#include "platform/spreadsheet/workbook_file.h"
#include "shell/office/export/sheet_export.h"
#include "support/scratch_folder.h"
#include "support/screens/screen_test.h"

#include <QTableView>

namespace crm {

namespace {

class Cells final : public ListScreen {
public:
    Cells() : ListScreen({.object = 901, .caption = "Celdas"}) {}

    CVlSubFile grid{this, {.statement = "W09012", .from = "[CIUDAD]", .orderBy = "[CiudId]"}};
    NumberColumn id{grid, "[CiudId]", {.header = " Id "}};
    CVLComboBoxSf department{
        grid, "[DeparCod]", {.header = "Depto", .width = 90, .editable = true}, {{{1, "Central"}, {2, "Guairá"}}}};
    // With no expression the column takes nothing from the table, so its cells start empty and are
    // filled only by the user.
    CVLCheckBoxSf capital{grid, {}, {.header = "Capital", .editable = true}};
    CVLEditBoxSf name{grid, "[CiuDes]", {.header = "Nombre", .width = 150, .length = 8, .editable = true}};
    CVLTextBoxDTSf hour{grid, {}, {.header = "Hora", .editable = true}, {.date = 0, .time = 5}};
};

/// A geographic department with its cities as lines.
class HeaderAndLines final : public VLForm {
public:
    HeaderAndLines() : VLForm({.object = 902, .caption = "Ciudades"})
    {
        // The inner assignment puts the grid one level under the header, and the outer call
        // registers that level. Both need the same number.
        levels.addSublevel(vl_top_level, lines.vl_level = vl_top_level + 1);
        department.whenValidated([this] { lines.VLRefreshSf(); });
        // The department is asked for when the lines load, so the refresh after its validation
        // finds the lines of the value just typed.
        lines.where("[DeparCod] = ?", [this] { return department.value(); });
        lines.setKey(id);
        name.require("Falta el nombre");
        addCommand("VL_DELREC", [this] { lines.deleteLine(); });
        bindKey(Qt::CTRL | Qt::Key_Delete, "VL_DELREC");
    }

    NumberField department{this, {.label = "Departamento", .initial = 1}};
    CVlSubTrn lines{this, {.statement = "W09022", .from = "[CIUDAD]", .orderBy = "[CiudId]"}, [this](Mode mode) {
                        // The result goes back to the grid, which keeps the user on the line when
                        // the write is refused.
                        return writeAndCommit({statementFor(mode)});
                    }};
    NumberColumn id{lines, "[CiudId]", {.header = "Id", .editable = true}};
    TextColumn name{lines, "[CiuDes]", {.header = "Nombre", .width = 200, .editable = true}};

private:
    // The update changes only the name and finds its record by the Id in the cell. A mode other
    // than INS or UPD falls through to the delete, so a new mode needs its own branch before it.
    Write statementFor(Mode mode) const
    {
        if (mode == Mode::INS) {
            return {"W09023",
                    "INSERT INTO [CIUDAD] ([CiudId], [CiuDes], [DeparCod]) VALUES (?, ?, ?)",
                    {id.value(), name.value(), department.value()}};
        }
        if (mode == Mode::UPD)
            return {"W09024", "UPDATE [CIUDAD] SET [CiuDes] = ? WHERE [CiudId] = ?", {name.value(), id.value()}};
        return {"W09025", "DELETE FROM [CIUDAD] WHERE [CiudId] = ?", {id.value()}};
    }
};

class EditableGrids : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base method ends only that method, so this one has to check before it
        // touches the database.
        if (!IsSkipped())
            other.run("INSERT INTO [CIUDAD] ([CiudId], [CiuDes], [DeparCod]) VALUES (1, 'Luque', 1), (2, 'Itá', 1)");
    }

    QStringList stored() { return other.rows("SELECT [CiudId], [CiuDes] FROM [CIUDAD] ORDER BY [CiudId]"); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, EditableGrids, bothEngines(), engineName);

TEST_P(EditableGrids, EachKindOfCellHasItsOwnEditor)
{
    const Cells& cells = user.show<Cells>();
    user.press("Tab");
    user.type("g");
    user.press("Tab Space");
    user.press("Tab");
    user.type("s");
    user.press("Return");
    // The cell takes 8 characters: "Luque" is 5, "s" makes 6, the line break 7 and "a" 8, so "bc"
    // is dropped. The row text shows the break as a space.
    user.type("abc");
    user.press("Tab");
    user.type("0930");
    EXPECT_EQ(user.currentRow(), "1|Guairá||Luques a|09:30");
    EXPECT_EQ(cells.name.text(), "Luques\na");
    EXPECT_EQ(cells.capital.text(), "S");

    // Rows count from 0, so this is the second city. Its box starts empty, the first click checks
    // it and the second gives "N".
    user.clickCell(1, "Capital");
    EXPECT_EQ(user.grid().currentIndex().data(Qt::CheckStateRole), Qt::Checked);
    user.clickCell(1, "Capital");
    EXPECT_EQ(cells.capital.text(), "N");
}

TEST_P(EditableGrids, AGridGoesToASpreadsheetWithItsCodesAsTexts)
{
    const ScratchFolder folder;
    const QString path = user.show<Cells>().grid.ToExcel({.sheet = "ciudades"});
    const Sheet sheet = readWorkbook(path).currentSheet();
    EXPECT_EQ(sheet.cell(1, 1).value, Value("Id"));
    // Row 1 of the sheet holds the headers, so the second city is in row 3. Its department goes
    // out as the text of the combo box, not as the code 1.
    EXPECT_EQ(sheet.cell(3, 1).value, Value(2));
    EXPECT_EQ(sheet.cell(3, 2).value, Value("Central"));

    EXPECT_EQ(vlsubf()->rows.size(), 2U);
    user.press("Esc");
    EXPECT_FALSE(vlsubf());
}

TEST_P(EditableGrids, TheModeFollowsTheLineAndEachLineIsWrittenAsItIsLeft)
{
    const HeaderAndLines& form = user.show<HeaderAndLines>();
    user.press("Tab");
    user.clickHeader("Nombre");
    // Sorting by name would have put Itá first, so a click on the header leaves these lines in
    // order. The last entry is the blank row for a new line.
    EXPECT_THAT(user.rows(), ElementsAre("1|Luque", "2|Itá", "|"));
    EXPECT_EQ(form.mode(), Mode::UPD);

    user.press("Tab");
    user.type("Areguá");
    user.press("Down Down Left");
    EXPECT_EQ(form.mode(), Mode::INS);
    user.type("7");
    user.press("Return Return");
    EXPECT_EQ(user.dismiss(), "Falta el nombre");
    user.type("Ypané");
    user.press("Return");
    EXPECT_THAT(stored(), ElementsAre("1|Areguá", "2|Itá", "7|Ypané"));
    EXPECT_EQ(user.currentRow(), "|");

    // Two steps up from the blank row lead to Itá. Once it is deleted, the line that followed it
    // becomes current.
    user.press("Up Up Ctrl+Del");
    EXPECT_EQ(user.currentRow(), "7|Ypané");
    EXPECT_EQ(form.mode(), Mode::UPD);
    user.press("Ctrl+Del Ctrl+Del");
    EXPECT_EQ(form.mode(), Mode::INS);
    EXPECT_THAT(user.rows(), ElementsAre("1|Areguá", "|"));
    EXPECT_THAT(stored(), ElementsAre("1|Areguá"));
}

TEST_P(EditableGrids, ALineWithAChangedKeyAndAnUnfinishedNewOneAreDropped)
{
    user.show<HeaderAndLines>();
    user.press("Tab");
    user.type("2");
    user.press("Down Down");
    user.type("9");
    user.press("Up");
    EXPECT_THAT(user.rows(), ElementsAre("1|Luque", "2|Itá", "|"));
    EXPECT_THAT(stored(), ElementsAre("1|Luque", "2|Itá"));
}

TEST_P(EditableGrids, ARefusedLineKeepsTheUserOnIt)
{
    user.show<HeaderAndLines>();
    user.press("Tab Down Down");
    // Id 1 is already taken, so the database refuses the insert. The line stays as typed, with no
    // further blank row after it.
    user.type("1");
    user.press("Tab");
    user.type("Otra");
    user.press("Tab");
    EXPECT_NE(user.dismiss(), User::nothing);
    EXPECT_EQ(user.currentRow(), "1|Otra");
    EXPECT_EQ(user.rowCount(), 3);
}

TEST_P(EditableGrids, AHeaderWithoutLinesShowsTheBlankRowFromWhichTabLeaves)
{
    const HeaderAndLines& form = user.show<HeaderAndLines>();
    user.type("5");
    user.press("Tab");
    EXPECT_THAT(user.rows(), ElementsAre("|"));
    // The grid counts as empty although the blank row is on view.
    EXPECT_TRUE(form.lines.EmptyGrid());
    EXPECT_EQ(form.mode(), Mode::INS);
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Departamento");
}

} // namespace crm
