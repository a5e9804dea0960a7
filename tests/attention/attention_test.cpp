/*
 * Drives the client attention screen as a user would, on each engine, and checks its six lists,
 * their filters, the keyboard and the status line. The fixture writes its rows before a test opens
 * the screen. Some checks read the visible page, while others count the rows of all the grids or
 * look at which tables were queried, which tells a list that was reloaded from one that merely
 * kept its rows.
 */
#include "framework/grid/grid.h"
#include "support/screens/screen_test.h"

#include <QTableView>

namespace crm {

namespace {

const QString nameBox = "Nombre del cliente";
const QString noRows = "No hay registros que cumplan la condición";

class Attention : public ScreenTest {
protected:
    Attention()
    {
        // Later rows refer to earlier ones by the keys that the order of insertion gives: Sol SA
        // is 1, La Luna 2 and Estudio 3. Changing that order breaks the references. Estudio is no
        // client itself but is the accountant of Sol SA. The keys 0 and 9 refer to nothing on
        // purpose, and 0001-01-01 stands for a date that is shown blank.
        for (const char* sql : {
                 "INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Taller'), ('Farmacia')",
                 "INSERT INTO [PRODUCTO] ([ProdNom]) VALUES ('Caja')",
                 "INSERT INTO [TIPOSERVTEC] ([ServTDscp]) VALUES ('Red')",
                 "INSERT INTO [EMPRESA] ([EmNom], [EmpCliSN], [EmpTipEmp], [RubroId], [ConRespId], [EmpResp],"
                 " [EmpHorAtn]) VALUES ('Sol SA', 'S', 'S', 1, 3, 'Ana', '8 a 17'),"
                 " ('La Luna', 'S', 'U', 2, 0, '', ''), ('Estudio', 'N', 'S', 1, 0, '', '')",
                 "INSERT INTO [LLAMADA] ([EmpId], [LlamEsta], [LlaFecha], [LlaHora], [LlaCliNom], [LlaResp],"
                 " [LlaDscrip], [ServTId]) VALUES (1, 1, '2025-03-05', '09:30', 'Luna', 'Eva', 'No imprime', 1),"
                 " (2, 2, '2025-03-06', '', '', '', '', 0), (0, 3, '2025-03-06', '', '', '', '', 0)",
                 "INSERT INTO [SERVICIOTECNICO] ([LlaId], [SerEst], [SerFecReal])"
                 " VALUES (1, 'F', '2025-03-07'), (2, 'P', '0001-01-01'), (9, 'X', '0001-01-01')",
                 "INSERT INTO [INSTALACION] ([EmpId], [ProdId], [InsFecha], [InsCntTer], [DesTipRed], [InstEstad])"
                 " VALUES (3, 1, '2025-04-01', 120, 'Wifi', 'P'), (2, 1, '0001-01-01', 1, '', 'F'),"
                 " (9, 1, '0001-01-01', 1, '', 'F')",
                 "INSERT INTO [CONTRATO] ([EmpId], [ContDscp], [ContFecIni], [ContFecFin], [FecAlar], [ContMon],"
                 " [ContEst]) VALUES (1, 'Anual', '2025-01-01', '2025-12-31', '2025-12-01', 1234.5, 'P'),"
                 " (2, '', '0001-01-01', '0001-01-01', '0001-01-01', 1, 'F')",
                 "INSERT INTO [PRESUPUESTO] ([EmpId], [ProdId], [PresCant], [PresMont], [PreVenc], [PresEst])"
                 " VALUES (1, 1, 9999, 9999, '2025-05-02', 'N'), (2, 1, 3, 250, '0001-01-01', 'P'),"
                 " (2, 9, 1, 1, '0001-01-01', 'V')",
             })
            other.run(sql);
    }

    void open() { user.menu("Atención al Cliente", "Atn Cliente"); }

    /// The number of rows on each page, read without turning one: that would spend a pending reload.
    static std::vector<int> rowCounts()
    {
        std::vector<int> counts;
        for (const Control* control : workspace().active()->controls()) {
            // Controls that are not grids are passed over, so the counts come in the order of the
            // pages: clients, calls, services, installations, contracts, quotes.
            if (const auto* grid = dynamic_cast<const CVlSubFile*>(control))
                counts.push_back(grid->rowCount());
        }
        return counts;
    }

    /// The main table of each query run since the last call.
    QStringList tablesRead()
    {
        QStringList tables;
        // The exchange empties the log, so each call starts afresh. From "SELECT ... FROM
        // [EMPRESA] ..." the first section keeps what follows "FROM [" and the second cuts it at
        // the bracket, leaving EMPRESA.
        for (const QString& sql : std::exchange(statementsSent, {}))
            tables.append(sql.section("FROM [", 1).section(u']', 0, 0));
        return tables;
    }

    // The order counts: a full reload reads the lists in this sequence, with the clients last.
    const QStringList allLists{"LLAMADA", "SERVICIOTECNICO", "INSTALACION", "CONTRATO", "PRESUPUESTO", "EMPRESA"};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Attention, bothEngines(), engineName);

TEST_P(Attention, EachPageListsItsRows)
{
    // A call or a service without its company is still listed with blanks, whereas the
    // installation of company 9 and the quote for product 9 are left out. The amount of a quote is
    // quantity times price: 9999 * 9999 = 99.980.001,00 and 3 * 250 = 750,00.
    const std::pair<QString, QStringList> pages[] = {
        {"Cliente", {"1|Sol SA|Estudio|Ana|Taller|S|8 a 17", "2|La Luna|||Farmacia|U|"}},
        {"Atn Cliente",
         {"1|Luna|Eva|05/03/25|09:30|Abierto|No imprime|Red", "2|||06/03/25||Pendiente||",
          "3|||06/03/25||Procesado||"}},
        {"Serv Técnico", {"Sol SA|Red|1|07/03/25|Finalizado", "La Luna||2||Pendiente", "||3||"}},
        {"Instalación", {"Estudio|1|1|01/04/25|120|Wifi|Pendiente", "La Luna|2|1||1||Finalizado"}},
        {"Contrato", {"Sol SA|1|Anual|01/01/25|31/12/25|1.234,50|Pendiente|01/12/25", "La Luna|2||||1,00|Finalizado|"}},
        {"Presupuesto", {"1|1|Caja|99.980.001,00|02/05/25|No le Interesa", "2|2|Caja|750,00||"}},
    };
    open();
    for (const auto& [page, rows] : pages) {
        user.click(page);
        EXPECT_EQ(user.rows(), rows);
    }
}

TEST_P(Attention, TheNameNarrowsEveryListOrOnlyThePageTurnedTo)
{
    open();
    // The leading space shows that the name is sought inside "La Luna" and without regard to case.
    user.type(" luna");
    user.click("Confirmar");
    EXPECT_EQ(user.focus(), nameBox);
    user.click("Instalación");
    // Confirming has reloaded nothing; only the installations, the page turned to, went from 2
    // rows to 1.
    EXPECT_THAT(rowCounts(), ElementsAre(2, 3, 3, 1, 2, 2));
    user.press("Return F5");
    EXPECT_THAT(rowCounts(), ElementsAre(1, 1, 1, 1, 1, 1));
    user.click("Atn Cliente");
    // The second call matches through its company, as its own client name is empty. The first,
    // whose client name is Luna, belongs to Sol SA and drops out.
    EXPECT_THAT(user.rows(), ElementsAre("2|||06/03/25||Pendiente||"));

    user.doubleClick(nameBox);
    EXPECT_EQ(user.shown(nameBox), "");
    user.click("Administración");
    user.click("Contrato");
    // Emptying the name by a double click does not widen the lists, not even that of the page
    // turned to, which would hold 2 contracts.
    EXPECT_THAT(rowCounts(), ElementsAre(1, 1, 1, 1, 1, 1));
}

TEST_P(Attention, AClickOnANameCopiesItAndReloadsNothing)
{
    open();
    const std::tuple<QString, QString, int, QString> clicks[] = {
        {"Cliente", "Nombre", 1, "La Luna"},
        {"Serv Técnico", "Nombre", 0, "Sol SA"},
        {"Instalación", "Cliente", 0, "Estudio"},
        {"Contrato", "Cliente", 0, "Sol SA"},
    };
    for (const auto& [page, column, row, name] : clicks) {
        user.click(page);
        user.clickCell(row, column);
        EXPECT_EQ(user.shown(nameBox), name);
    }
    // The full counts prove that neither the copied names nor the turned pages have narrowed a
    // list.
    EXPECT_THAT(rowCounts(), ElementsAre(2, 3, 3, 2, 2, 2));

    // Entering the box and leaving it again is what applies the copied name, here Sol SA, which
    // has one row in every list but no installation.
    user.click(nameBox);
    user.clickCell(0, "Numero");
    EXPECT_THAT(rowCounts(), ElementsAre(1, 1, 1, 0, 1, 1));
}

TEST_P(Attention, SectorAndTypeReloadTheClientsAndTheAccountantEveryList)
{
    open();
    // Throws away the queries made on opening, so that the next call returns only those caused by
    // the pick.
    tablesRead();
    user.pick("Rubro", "Farmacia");
    EXPECT_THAT(tablesRead(), ElementsAre("EMPRESA"));
    EXPECT_THAT(user.rows(), ElementsAre("2|La Luna|||Farmacia|U|"));
    user.pick("Rubro", "Todos");
    user.pick("Tipo de empresa", "Sociedad");
    EXPECT_THAT(user.rows(), ElementsAre("1|Sol SA|Estudio|Ana|Taller|S|8 a 17"));
    user.pick("Tipo de empresa", "Todos");
    user.clickCell(0, "Codigo");
    // Each() leaves open how often the clients were read and only rules out that another list was.
    EXPECT_THAT(tablesRead(), testing::Each("EMPRESA"));

    user.pick("Contador responsable", "Estudio");
    // The accountant takes effect when the focus leaves the box. Only Sol SA names Estudio as its
    // accountant, hence the single row.
    user.press("Tab");
    EXPECT_EQ(tablesRead(), allLists);
    EXPECT_EQ(user.rowCount(), 1);
}

TEST_P(Attention, CallsAreFilteredByDateAndStateButNotByType)
{
    open();
    user.click("Atn Cliente");
    tablesRead();
    user.pick("Tipo de llamada", "Particular");
    user.press("Tab Tab");
    // Neither picking a type nor moving on through the filters sends a query.
    EXPECT_THAT(tablesRead(), IsEmpty());

    user.fill("Fecha de llamada", "060325");
    user.clickCell(0, "Codigo");
    // The date filters calls only, yet all six lists are read again. Calls 2 and 3 are of that
    // day.
    EXPECT_EQ(tablesRead(), allLists);
    EXPECT_EQ(user.rowCount(), 2);
    user.pick("Estado de llamada", "En Proceso");
    user.press("Tab");
    // The filter calls state 2 "En Proceso" and the list calls it "Pendiente"; both mean call 2.
    EXPECT_THAT(user.rows(), ElementsAre("2|||06/03/25||Pendiente||"));
}

TEST_P(Attention, KeysMoveThroughThePagesAndInTheFocusedList)
{
    open();
    user.press("Ctrl+End Ctrl+Tab");
    EXPECT_EQ(user.focus(), "Fecha de llamada");
    // Tab runs on from the last control of a page into the next page, so these five cross from the
    // calls to the installations, where F8 moves to the second row.
    user.press("Tab Tab Tab Tab Tab F8");
    EXPECT_EQ(user.currentRow(), "La Luna|2|1||1||Finalizado");
    user.press("Tab Tab");
    EXPECT_EQ(user.currentRow(), "1|1|Caja|99.980.001,00|02/05/25|No le Interesa");
    user.press("Tab");
    EXPECT_EQ(user.focus(), "Confirmar");
    // The sector box belongs to the first page, so its absence shows that the focus reached the
    // button without turning back.
    EXPECT_FALSE(user.sees("Rubro"));

    // From the last page the turn wraps round to the first, whose list still has the row chosen by
    // Ctrl+End.
    user.press("Ctrl+Tab");
    EXPECT_EQ(user.focus(), "Clientes");
    EXPECT_EQ(user.currentRow(), "2|La Luna|||Farmacia|U|");
}

TEST_P(Attention, TheStatusSpeaksForTheQuotesOnOpeningAndThenForTheClients)
{
    other.run("DELETE FROM [PRESUPUESTO]");
    open();
    EXPECT_EQ(user.status(), noRows);
    // The quotes are still empty after the reload, but the clients have rows, and the status now
    // follows them.
    user.click("Renovar");
    EXPECT_EQ(user.status(), "");
}

TEST_P(Attention, LongListsAreReadWhenReachedWithoutWhatWasAddedSinceOpening)
{
    insertMany("RUBRO", "[RubroDscp]", "'Rubro ' || n", 600);
    insertMany("EMPRESA", "[EmNom]", "'Prospecto ' || n", 600);
    open();
    // Opening the screen must not read the lists of the two long boxes; they wait until the focus
    // comes to them.
    EXPECT_THAT(statementsSent.filter("ORDER BY [EmNom]") + statementsSent.filter("ORDER BY [RubroDscp]"), IsEmpty());

    other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Nuevo')");
    other.run("INSERT INTO [EMPRESA] ([EmNom], [EmpCliSN], [RubroId]) VALUES ('Nueva', 'S', 603)");
    user.press("Tab Down Tab");
    EXPECT_EQ(user.shown("Rubro"), "Farmacia");
    EXPECT_EQ(user.entries("Rubro").size(), 603);
    user.pick("Rubro", "Todos");
    user.pick("Contador responsable", "Todos");
    EXPECT_EQ(user.entries("Contador responsable").size(), 604);
    // The list of clients does show the new company, but with a blank sector, as sector 603 was
    // added after opening.
    EXPECT_EQ(user.rows().last(), "604|Nueva|||||");
}

TEST_P(Attention, AListOnAPageNotInSightReadsThePageThatItWillShow)
{
    insertMany("LLAMADA", "[EmpId], [LlamEsta], [LlaFecha]", "1, 1, '2025-03-05'", 100);
    open();
    // Index 1 is the list of calls, whose page has not been shown yet.
    const int readUnseen = rowCounts()[1];
    user.click("Atn Cliente");
    user.press("F5");
    EXPECT_EQ(user.headers().section(u'|', 0, 0), "Codigo");
    EXPECT_EQ(readUnseen, user.rowCount());
    // rowAt() at the lowest pixel gives the index of the last row in sight, so one more is the
    // number of rows that fit. Were the view not full, it would give -1 and the sum would be 0.
    EXPECT_EQ(user.rowCount(), user.grid().rowAt(user.grid().viewport()->height() - 1) + 1);
}

TEST_P(Attention, AReloadThatTheDatabaseRefusesIsToldOnceAndEveryPageKeepsItsRows)
{
    open();
    const std::vector<int> shown = rowCounts();
    other.run("DROP TABLE [EMPRESA]"); // Every list shows the client's name.
    user.click("Renovar");
    EXPECT_TRUE(user.dismiss().startsWith("Error:"));
    // Six lists fail for the same reason, but a second message must not follow the first.
    EXPECT_EQ(user.dismiss(), User::nothing);
    EXPECT_EQ(rowCounts(), shown);
    EXPECT_NE(user.status(), noRows);
}

TEST_P(Attention, AListWhoseReloadWasRefusedReadsWhenItsPageIsShownAgain)
{
    open();
    user.type(" luna");
    user.press("Tab");
    // Both ways make only the calls unreadable and can be undone: a server lets another connection
    // lock the table, while on the other engine it is renamed. Dropping it would lose the rows
    // needed at the end.
    const bool onServer = GetParam() == Engine::PostgreSQL;
    if (onServer)
        other.lockTable("LLAMADA");
    else
        other.run("ALTER TABLE [LLAMADA] RENAME TO [LLAMADA_APARTE]");
    user.press("Ctrl+Tab");
    EXPECT_EQ(user.rowCount(), 3) << "while the refusal is told";
    EXPECT_FALSE(user.dismiss().isEmpty());
    EXPECT_EQ(user.dismiss(), User::nothing);
    // The refused list keeps its old 3 rows after the message and does not try again by itself.
    EXPECT_EQ(user.rowCount(), 3);
    if (onServer)
        other.release();
    else
        other.run("ALTER TABLE [LLAMADA_APARTE] RENAME TO [LLAMADA]");

    user.click("Cliente");
    EXPECT_EQ(user.rowCount(), 2); // A page not yet read keeps its rows.
    // Showing the page again makes up for the refused reload, now with the name filter, which
    // leaves only the call of La Luna.
    user.click("Atn Cliente");
    EXPECT_THAT(user.rows(), ElementsAre("2|||06/03/25||Pendiente||"));
}

} // namespace crm
