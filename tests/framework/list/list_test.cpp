/*
 * Checks read-only lists and prompts against both database engines: reading page by page, sorting,
 * row keys, scrolling, reloading and recovering from failed reads. The work panel tests fill the
 * sector table, open the list from the menu and compare rows, current row, selection and what is
 * in sight. The prompt tests run a modal chooser whose result arrives when it closes. A second
 * access to the database changes or breaks the tables behind the open screen. Page sizes depend on
 * the window, so most expectations are worked out from the row count just after opening.
 */
#include "framework/list/prompt.h"
#include "support/screens/screen_test.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSet>
#include <QTableView>

namespace crm {

namespace {

using testing::HasSubstr;

const QString noRows = "No hay registros que cumplan la condición";

/// The protocol of a work panel, on the list of sectors.
class WorkPanels : public ScreenTest {
protected:
    void openWith(int sectors)
    {
        // In an empty table the codes come out equal to n, so record 5 shows as "5|Rubro 5". Many
        // expectations rely on that.
        insertMany("RUBRO", "[RubroDscp]", "'Rubro ' || n", sectors);
        user.menu("Utitlitarios", "Rubros");
    }
};

class SectorPrompt final : public Prompt<int> {
public:
    SectorPrompt() : Prompt({.object = 9002, .caption = "Elegir"})
    {
        grid.whereContains("[RubroDscp]", filter);
        positionByFilter(name, filter);
        filterByClickedCell(name, filter);
        clearOnDoubleClick(filter);
        grid.onLoad([this] {
            // Runs for the rows as they load, so each starts with one unit although the column has
            // no expression in the table.
            units.set(1);
            return true;
        });
        units.require("Faltan unidades");
        // Does nothing itself. It gives the tests an event that ends without touching the filter
        // or the grid.
        addAction("Marcar", [] {});
    }

private:
    // The result mixes key and units so that one number shows both: the second record with 15
    // units gives 30.
    int chosen() const override { return key.number() * units.number(); }

    TextField filter{this, {.label = "Filtro"}};
    CVlSubFile grid{this, {.statement = "W90022", .from = "[RUBRO]", .orderBy = "[RubroId]"}};
    // Has no header and is not shown, so the rows read as name and units only.
    NumberColumn key{grid, "[RubroId]"};
    TextColumn name{grid, "[RubroDscp]", {.header = "Nombre", .width = 200}};
    NumberColumn units{grid, "", {.header = "Unidades", .editable = true}};
};

class Prompts : public ScreenTest {
protected:
    Prompts()
    {
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Banana'), ('Ananá'), ('O''Hara'), ('Ana')");
        // choose() blocks until the prompt closes, so the records must be there first and the
        // result is set only at the end.
        user.open([this] { chosen = SectorPrompt().choose(); });
    }

    // Tells a prompt that is still open from one left by Esc, which gives 0.
    int chosen = -1;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, WorkPanels, bothEngines(), engineName);
INSTANTIATE_TEST_SUITE_P(, Prompts, bothEngines(), engineName);

TEST_P(WorkPanels, AnEmptyListSaysSoAndItsButtonsPassNoKey)
{
    user.menu("Utitlitarios", "Rubros");
    EXPECT_EQ(user.status(), noRows);
    EXPECT_THAT(user.menuEntries("Archivo"), ElementsAre(" Insertar", "Borrar"));
    EXPECT_THAT(user.menuKeys("Archivo"), ElementsAre("Ins", "Del"));
    // With no current row the action runs without a key and finds no record, which it has to
    // report.
    user.click("Actualizar");
    EXPECT_EQ(user.dismiss(), "No se encontró el registro");

    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Nuevo')");
    user.click("Renovar");
    EXPECT_EQ(user.currentRow(), "1|Nuevo");
    EXPECT_EQ(user.status(), "");
}

TEST_P(WorkPanels, TheMainWindowKeepsOnlyTheNoRowsMessageInSight)
{
    user.menu("Utitlitarios", "Rubros");
    user.clickWindow("Menu Principal");
    EXPECT_EQ(user.status(), noRows);

    // The list is brought forward again so that its status can be replaced by the help message,
    // which must not outlast the change of window.
    user.menu("Utitlitarios", "Rubros");
    user.press("F1");
    EXPECT_TRUE(user.status().contains("APPHLP.CHM"));
    user.clickWindow("Menu Principal");
    EXPECT_EQ(user.status(), "");
}

TEST_P(WorkPanels, RowsComeAPageAtATimeUpToTheLimit)
{
    // One record more than the 10000 rows a list will read.
    openWith(10001);
    const int firstPages = user.rowCount();
    EXPECT_LT(firstPages, 50);
    user.press("PgDown PgDown PgDown F8 F8 F7");
    const int afterKeys = user.rowCount();
    EXPECT_GT(afterKeys, firstPages);
    user.open([&] { user.grid().verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_GT(user.rowCount(), afterKeys);

    // Going to the end reads on until the limit stops it. The rows read so far stay usable, up to
    // the 10000th.
    user.press("Ctrl+End");
    EXPECT_EQ(user.dismiss(), "Número de lineas excedió el límite de10000");
    user.press("Down Ctrl+End");
    EXPECT_EQ(user.currentRow(), "10000|Rubro 10000");
    user.click("Desplegar");
    EXPECT_EQ(user.shown("Descripcion"), "Rubro 10000");
    user.press("Esc");
    // Coming back from the record reloads the list, so the current row is the first again.
    EXPECT_EQ(user.currentRow(), "1|Rubro 1");

    // This leaves exactly 10000 records, so the last one, 10001, is now reached within the limit.
    other.run("DELETE FROM [RUBRO] WHERE [RubroId] = 1");
    user.press("F5 Ctrl+End");
    EXPECT_EQ(user.currentRow(), "10001|Rubro 10001");
}

TEST_P(WorkPanels, TheRowKeysMoveInTheListWhereverTheFocusIs)
{
    openWith(3);
    // F8 moves down a row and F7 up one, even while the focus is on another control.
    user.press("Tab F8 F8");
    EXPECT_EQ(user.currentRow(), "3|Rubro 3");
    user.press("Tab Tab Ctrl+PgUp");
    EXPECT_EQ(user.currentRow(), "2|Rubro 2");
    EXPECT_EQ(user.focus(), "Rubros");
}

TEST_P(WorkPanels, HeadersSortInTurnAndTheOrderOutlastsLoads)
{
    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('oro'), ('Ñandutí'), ('Álamo')");
    openWith(100);
    user.clickHeader("Descripcion");
    // Accents and case are ordered as in a dictionary. By character code, "Rubro" would come first
    // and the accented capitals after "oro".
    EXPECT_THAT(user.rows().first(3), ElementsAre("3|Álamo", "2|Ñandutí", "1|oro"));
    // The direction turns with each click, whichever header it is on: the name went up, so the
    // code now goes down.
    user.clickHeader("Codigo");
    user.press("F5 Ctrl+End");
    EXPECT_EQ(user.currentRow(), "1|oro");
    EXPECT_EQ(user.rows().first(), "103|Rubro 100");
}

TEST_P(WorkPanels, AReloadBringsOnePageAndTheRowShownCurrentIsTheOneActedOn)
{
    openWith(100);
    const int page = user.rowCount();
    user.clickHeader("Codigo");
    user.clickHeader("Codigo");
    user.press("F5");
    EXPECT_EQ(user.rowCount(), page);
    const QString top = user.rows().first();
    // Sorting covers only the rows read. One page holds codes 1 to its size, so the highest of
    // those is on top, not 100.
    EXPECT_EQ(top, QString("%1|Rubro %1").arg(page));
    EXPECT_EQ(user.currentRow(), top);

    user.press("Del");
    EXPECT_EQ(user.yes(), "Realmente desea eliminar estos datos?");
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [RUBRO] WHERE [RubroId] = ?", {page}).toInt(), 0);
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [RUBRO]").toInt(), 99);
    EXPECT_EQ(user.currentRow(), user.rows().first());

    // Only a move down to within a page of the end loads the next. Its rows go in above, and the row reached stays
    // the current one and the one marked.
    user.press("Up Ctrl+Home");
    EXPECT_EQ(user.rowCount(), page);
    user.press("Down");
    EXPECT_EQ(user.rowCount(), 2 * page);
    // After the deletion the page holds one code beyond the old top, then a gap where the deleted
    // one was, so the second row is page - 1.
    const QString reached = QString("%1|Rubro %1").arg(page - 1);
    EXPECT_EQ(user.currentRow(), reached);
    const QModelIndexList marked = user.grid().selectionModel()->selectedRows();
    ASSERT_EQ(marked.size(), 1);
    // The selection is compared with the record as well as the index, since rows inserted above
    // shift the index.
    EXPECT_EQ(user.rows().at(marked.front().row()), reached);
    EXPECT_EQ(user.grid().rowAt(0) + 1, marked.front().row()); // In sight where it was.
    user.press("Del");
    user.yes();
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [RUBRO] WHERE [RubroId] = ?", {page - 1}).toInt(), 0);

    // However far the grid was scrolled, a reload reads one page and starts at its top.
    for (int times = 1; times <= 2; ++times)
        user.open([&] { user.grid().verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    EXPECT_GE(user.rowCount(), 2 * page);
    user.press("F5");
    EXPECT_EQ(user.rowCount(), page);
    EXPECT_EQ(user.currentRow(), user.rows().first());
}

TEST_P(WorkPanels, AMoveThatLoadsRowsIntoASortedListKeepsTheCurrentRowInSight)
{
    openWith(100);
    const int page = user.rowCount();
    user.clickHeader("Descripcion");
    user.clickHeader("Descripcion");
    // The rows that come go in among those in sight: "Rubro 9" and "Rubro 89" and so on.
    for (int row = 1; row < 3 * page; ++row) {
        user.press("Down");
        const QTableView& grid = user.grid();
        // Asked after each step, not just at the end, because any of them may be the one that
        // loads. The whole row has to be in view.
        ASSERT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()))) << row;
    }
    EXPECT_GT(user.rowCount(), page);
}

TEST_P(WorkPanels, EveryWayDownReadsOnToTheLastRowUnderEveryOrder)
{
    constexpr int sectors = 200;
    // The names run in an order of their own: the first sector is "Rubro 73", the second "Rubro 146".
    insertMany("RUBRO", "[RubroDscp]", "'Rubro ' || ((n * 73) % 200)", sectors);
    user.menu("Utitlitarios", "Rubros");
    const int page = user.rowCount();
    const auto toTheBottom = [&] {
        user.open([&] { user.grid().verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
    };
    // The flag tells whether the way moves the current row. The wheel and the scroll bar only move
    // the view, so the current row may go out of sight.
    const std::tuple<QString, std::function<void()>, bool> ways[] = {
        {"Down", [&] { user.press("Down"); }, true},
        {"PgDown", [&] { user.press("PgDown"); }, true},
        {"F8", [&] { user.press("F8"); }, true},
        {"Ctrl+PgDown", [&] { user.press("Ctrl+PgDown"); }, true},
        {"the wheel", [&] { user.turnWheel(3); }, false},
        {"the scroll bar", toTheBottom, false},
        {"a drag of its slider", [&] { user.dragSliderToBottom(); }, false},
        {"clicks on the foot of its track", [&] { user.clickScrollBar(User::ScrollBarSpot::FootOfTrack); }, false},
    };
    // Each click reverses the order: by name up, by name down, by code up, by code down.
    for (const QString header : {"Descripcion", "Descripcion", "Codigo", "Codigo"}) {
        user.clickHeader(header);
        for (const auto& [way, move, movesTheRow] : ways) {
            SCOPED_TRACE((header + ", " + way).toStdString());
            // The reload brings the list back to one page under the same order, so each way starts
            // from the same place.
            user.press("F5");
            ASSERT_EQ(user.rowCount(), page);
            // The bound makes a way that stops loading fail on the row count below instead of
            // running forever.
            for (int moves = 0; moves < 2 * sectors && user.rowCount() < sectors; ++moves) {
                move();
                const QTableView& grid = user.grid();
                if (movesTheRow) {
                    ASSERT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex()))) << moves;
                }
            }
            const QStringList rows = user.rows();
            EXPECT_EQ(rows.size(), sectors);
            // As many distinct rows as records means that none was read twice and none left out.
            EXPECT_EQ(QSet(rows.begin(), rows.end()).size(), sectors);
        }
    }

    // The row marked is the current one, whatever keys have been pressed, and the one deleted.
    user.press("Ctrl+Home Down Down Ctrl+Space");
    const QModelIndexList marked = user.grid().selectionModel()->selectedRows();
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked.front().row(), 2);
    const QString code = user.currentRow().section(u'|', 0, 0);
    user.press("Del");
    EXPECT_EQ(user.yes(), "Realmente desea eliminar estos datos?");
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [RUBRO] WHERE [RubroId] = ?", {code.toInt()}).toInt(), 0);
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM [RUBRO]").toInt(), sectors - 1);
}

TEST_P(WorkPanels, EveryRowKeyEndsWithTheCurrentRowInSightThoughItCouldNotMove)
{
    constexpr int sectors = 200;
    insertMany("RUBRO", "[RubroDscp]", "'Rubro ' || ((n * 73) % 200)", sectors);
    user.menu("Utitlitarios", "Rubros");
    const QTableView& grid = user.grid();
    // In sight means the whole row, while out of sight below means no part of it. A row cut by the
    // edge is neither, so both checks are strict.
    const auto inSight = [&] { return grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())); };
    const auto outOfSight = [&] { return !grid.viewport()->rect().intersects(grid.visualRect(grid.currentIndex())); };
    using enum User::ScrollBarSpot;

    // At the first row or the last, scrolled out of sight.
    const std::tuple<const char*, const char*, User::ScrollBarSpot> cases[] = {
        {"Ctrl+Home", "Up", DownArrow}, {"Ctrl+Home", "PgUp", DownArrow},     {"Ctrl+Home", "Ctrl+PgUp", DownArrow},
        {"Ctrl+Home", "F7", DownArrow}, {"Ctrl+End", "Down", UpArrow},        {"Ctrl+End", "PgDown", UpArrow},
        {"Ctrl+End", "F8", UpArrow},    {"Ctrl+End", "Ctrl+PgDown", UpArrow},
    };
    for (const auto& [to, key, away] : cases) {
        SCOPED_TRACE(std::string(to) + ", " + key);
        user.press(to);
        const QString current = user.currentRow();
        // Two clicks on the arrow scroll the view without moving the current row, which sets up
        // the case. The key then has nowhere to go but must still bring the row back.
        user.clickScrollBar(away);
        user.clickScrollBar(away);
        ASSERT_TRUE(outOfSight());
        user.press(key);
        EXPECT_EQ(user.currentRow(), current);
        EXPECT_TRUE(inSight());
    }

    // A page that goes in above the current row, which stays on its record.
    user.clickHeader("Descripcion");
    user.clickHeader("Descripcion");
    user.press("F5 PgDown PgDown PgDown");
    // The following steps need the current row to be the last one loaded, so that PgDown cannot
    // move before more rows come.
    ASSERT_EQ(grid.currentIndex().row() + 1, user.rowCount());
    user.clickScrollBar(AboveSlider);
    ASSERT_TRUE(outOfSight());
    const QString current = user.currentRow();
    user.press("PgDown");
    EXPECT_EQ(user.currentRow(), current);
    EXPECT_TRUE(inSight());
}

TEST_P(WorkPanels, AClickThatLoadsKeepsItsRowInSightAndMovesUpNeverLoad)
{
    openWith(100);
    user.doubleClickHeader("Codigo"); // Up, then down.
    const int page = user.rowCount();
    EXPECT_EQ(user.rows().first(), QString("%1|Rubro %1").arg(page));

    const QTableView& grid = user.grid();
    // A point one row height above the lower edge falls on the lowest row that is wholly in view.
    const int lastInSight = grid.rowAt(grid.viewport()->height() - grid.rowHeight(0));
    const QString clicked = user.rows().at(lastInSight);
    user.clickCell(lastInSight, "Descripcion");
    EXPECT_GT(user.rowCount(), page);
    // The new rows have higher codes and sort in above, so the clicked record has another index by
    // now but is still the current one.
    EXPECT_EQ(user.currentRow(), clicked);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));

    const int loaded = user.rowCount();
    user.press("Up PgUp Up PgUp Ctrl+PgUp F7 Up");
    EXPECT_EQ(user.rowCount(), loaded);
}

TEST_P(WorkPanels, AnOpenListComesForwardAsItWasAndSomeActionsKeepIt)
{
    other.run("INSERT INTO [DEPARTATLOCALIDAD] ([DeparDes]) VALUES ('Central'), ('Itapúa')");
    user.menu("Utitlitarios", "Depart Localidad");
    user.press("Down");
    // Deleted behind the list's back, this record would vanish at any reload. Finding two rows at
    // the end proves that none took place.
    other.run("DELETE FROM [DEPARTATLOCALIDAD] WHERE [DeparCod] = 1");
    user.clickWindow("Menu Principal");
    user.menu("Utitlitarios", "Depart Localidad");
    user.click("Visualizar");
    user.press("Esc Return");
    EXPECT_EQ(user.rowCount(), 2);
    EXPECT_EQ(user.currentRow(), "2|Itapúa");
}

TEST_P(WorkPanels, TheGridKeepsTheKeyboardWhenAReloadEndsTheEditingOfACell)
{
    other.run("INSERT INTO [EMPRESA] ([EmNom]) VALUES ('Acme')");
    user.menu("TeleMarketing", "Empresas");
    user.press("End");
    user.type("x");
    // Opening the question ends the cell's editor, which had the keyboard. The grid has to take it
    // back rather than leave it with nobody.
    user.menu("Archivo", "Borrar");
    user.no();
    EXPECT_TRUE(user.grid().hasFocus());
}

TEST_P(WorkPanels, TheToolbarCutsAndPastesInTheFieldThatHasTheFocus)
{
    user.menu("TeleMarketing", "Empresas");
    user.fill("Empresa", "Acme");
    user.press("Shift+Home");
    user.click("Cortar");
    // The buttons must not take the focus, or cutting and pasting would have no field to work on.
    EXPECT_EQ(user.shown("Empresa"), "");
    user.click("Pegar");
    user.click("Pegar");
    EXPECT_EQ(user.shown("Empresa"), "AcmeAcme");
    EXPECT_EQ(user.focus(), "Empresa");
}

TEST_P(WorkPanels, AFailedLoadEndsAfterOneMessage)
{
    other.run("DROP TABLE [RUBRO]");
    user.menu("Utitlitarios", "Rubros");
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    EXPECT_EQ(user.rowCount(), 0);
}

TEST_P(WorkPanels, AFailureLaterInALoadKeepsTheRowsAlreadyRead)
{
    openWith(200);
    // The first page is already read, so the failure strikes when PgDown asks for a later one.
    other.run("DROP TABLE [RUBRO]");
    user.press("PgDown PgDown PgDown PgDown");
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    const int read = user.rowCount();
    EXPECT_GT(read, 0);
    user.press("Ctrl+End");
    EXPECT_EQ(user.rowCount(), read);
    // Codes run from 1 without gaps, so the last row read has a code equal to the number of rows.
    EXPECT_EQ(user.currentRow(), QString("%1|Rubro %1").arg(read));
}

TEST_P(WorkPanels, ARefusedReloadKeepsTheRowsItShowedWhileItWaitsAndAfter)
{
    openWith(100);
    user.press("PgDown Down");
    const QStringList shown = user.rows();
    const QString current = user.currentRow();
    const int top = user.grid().rowAt(0);
    // Compares all that the user could notice: rows, current row, mark and scroll position. A
    // failed assertion in here leaves only the lambda, and the test goes on.
    const auto expectAsBefore = [&] {
        EXPECT_EQ(user.rows(), shown);
        EXPECT_EQ(user.currentRow(), current);
        const QModelIndexList marked = user.grid().selectionModel()->selectedRows();
        ASSERT_EQ(marked.size(), 1);
        EXPECT_EQ(marked.front().row(), user.grid().currentIndex().row());
        EXPECT_EQ(user.grid().rowAt(0), top);
    };

    std::vector<std::pair<std::function<void()>, const char*>> refusals;
    if (GetParam() == Engine::PostgreSQL)
        refusals.emplace_back([&] { other.lockTable("RUBRO"); }, "lock timeout");
    // Comes last because the table is gone for good afterwards, while a lock can be released.
    refusals.emplace_back([&] { other.run("DROP TABLE [RUBRO]"); }, "Error:");
    for (const auto& [refuse, message] : refusals) {
        SCOPED_TRACE(message);
        refuse();
        user.press("F5");
        {
            SCOPED_TRACE("while the refusal is told");
            // Checked while the message is still open and again once it is dismissed, so the old
            // rows may not vanish even for a moment.
            expectAsBefore();
        }
        EXPECT_THAT(user.dismiss().toStdString(), HasSubstr(message));
        EXPECT_EQ(user.dismiss(), User::nothing);
        expectAsBefore();
        // A failed read must not pass for an empty result.
        EXPECT_NE(user.status(), noRows);
        other.release();
    }
}

TEST_P(WorkPanels, ClicksDownToTheLastPixelOfALongListsTrackPageOnToTheLimit)
{
    insertMany("RUBRO", "[RubroDscp]", "'Rubro ' || n", 12000);
    for (const int pixels : {1, 2, 3}) {
        for (const bool sorted : {false, true}) {
            SCOPED_TRACE(
                QString("%1 px above the foot, %2").arg(pixels).arg(sorted ? "sorted" : "unsorted").toStdString());
            user.menu("Utitlitarios", "Rubros");
            if (sorted)
                user.clickHeader("Descripcion");
            QString message = User::nothing;
            // dismiss() gives User::nothing while no message is up, so the clicks go on until the
            // limit is told or the bound is reached.
            for (int clicks = 0; clicks < 2000 && message == User::nothing; ++clicks) {
                user.clickTrackAboveFoot(pixels);
                message = user.dismiss();
            }
            EXPECT_EQ(message, "Número de lineas excedió el límite de10000");
            ASSERT_EQ(user.rowCount(), 10000);
            const QTableView& grid = user.grid();
            const auto lastInSight = [&] {
                return grid.viewport()->rect().intersects(grid.visualRect(grid.model()->index(9999, 0)));
            };
            // The limit may be told before the view has come down to row 9999, the last one
            // counting from 0, so the clicks continue.
            for (int clicks = 0; clicks < 1000 && !lastInSight(); ++clicks)
                user.clickTrackAboveFoot(pixels);
            EXPECT_TRUE(lastInSight());
            // Closing the list makes the next round begin with a fresh, unsorted one.
            user.press("Esc");
        }
    }
}

TEST_P(Prompts, AChangedFilterAppliesWhenTheFocusComesToTheGrid)
{
    user.fill("Filtro", "ana");
    // Typing alone reads nothing. The filter takes effect when Return brings the focus to the
    // grid.
    EXPECT_EQ(user.rowCount(), 4);
    user.press("Return");
    EXPECT_THAT(user.rows(), ElementsAre("Banana|1", "Ananá|1", "Ana|1"));
    // Banana only contains the text, while Ananá begins with it, so the list is positioned there.
    EXPECT_EQ(user.currentRow(), "Ananá|1");

    // The quote has to reach the database as part of the text, not as the end of a literal.
    user.fill("Filtro", "'h");
    user.press("F5");
    EXPECT_EQ(user.currentRow(), "O'Hara|1");
    EXPECT_EQ(user.status(), "");
    user.doubleClick("Filtro");
    EXPECT_EQ(user.rowCount(), 4);
    user.press("Esc");
    EXPECT_EQ(chosen, 0);
}

TEST_P(Prompts, AGridLeftUnreadByARefusalReadsAtItsNextOccasionInALaterAction)
{
    // Renaming the table makes reads fail but, unlike dropping it, can be undone with the records
    // intact.
    const auto refuse = [&] { other.run("ALTER TABLE [RUBRO] RENAME TO [RUBRO_APARTE]"); };
    const auto allow = [&] { other.run("ALTER TABLE [RUBRO_APARTE] RENAME TO [RUBRO]"); };
    // Each case gives the filter to type, the action that should make the grid try again, and the
    // rows expected once reading works. The second starts from the rows the first one left.
    const std::tuple<const char*, QString, std::function<void()>, QStringList> occasions[] = {
        {"the focus comes to the grid",
         "ana",
         [&] {
             user.click("Filtro");
             user.press("Return");
         },
         {"Banana|1", "Ananá|1", "Ana|1"}},
        {"an event ends", "'h", [&] { user.click("Marcar"); }, {"O'Hara|1"}},
    };
    for (const auto& [occasion, filter, comeAgain, filtered] : occasions) {
        SCOPED_TRACE(occasion);
        const QStringList shown = user.rows();
        user.fill("Filtro", filter);
        refuse();
        user.press("Return");
        EXPECT_TRUE(user.dismiss().startsWith("Error:"));
        EXPECT_EQ(user.dismiss(), User::nothing);
        EXPECT_EQ(user.rows(), shown);

        comeAgain();
        // The pending read is tried once per occasion: it fails again with a single message and
        // the old rows stay.
        EXPECT_TRUE(user.dismiss().startsWith("Error:"));
        EXPECT_EQ(user.dismiss(), User::nothing);
        EXPECT_EQ(user.rows(), shown);

        allow();
        // The filter has not been touched since the refusal, so only a read still owed can bring
        // the filtered rows.
        comeAgain();
        EXPECT_EQ(user.rows(), filtered);
    }
}

TEST_P(Prompts, ADoubleClickChoosesTheRowClickedThoughTheClickRefilters)
{
    // The first click filters by the clicked name, "Ana", and removes O'Hara above it, so the row
    // moves up. The result must follow the record: key 4 with 1 unit gives 4.
    user.doubleClickCell(3, "Nombre");
    EXPECT_EQ(chosen, 4);
}

TEST_P(Prompts, AnEditedRowIsValidatedBeforeItIsLeft)
{
    user.press("Down Tab");
    user.type("0");
    user.press("Down");
    // Zero counts as missing for a required number, so the row cannot be left and keeps what was
    // typed.
    EXPECT_EQ(user.dismiss(), "Faltan unidades");
    EXPECT_EQ(user.currentRow(), "Ananá|0");
    user.type("15");
    user.press("Return");
    // Ananá has key 2, and 2 times 15 units is 30, so the edited value is taken in before the
    // prompt closes.
    EXPECT_EQ(chosen, 30);
}

} // namespace crm
