/*
 * Checks the client list: its filters, the update and prospect screens reached from it, and the
 * calls listed for a client. The fixture seeds sectors and companies and then opens the list, so
 * each test starts on its first row, Banana. A test acts through user and compares whole rows,
 * written as cells joined by bars, or reads the tables through other.
 */
#include "support/screens/screen_test.h"

#include <QHeaderView>
#include <QTableView>

namespace crm {

namespace {

// Companies get keys 1 to 5 in the order of the insert. The first three are clients and the last
// two prospects, told apart by EmpCliSN. "Sin rubro" has sector 0, which matches no row, and so
// stays out of the expected lists. Banana's accountant is company 4, "Estudio Ruiz".
class Clients : public ScreenTest {
protected:
    Clients()
    {
        other.run("INSERT INTO [RUBRO] ([RubroDscp]) VALUES ('Taller'), ('Farmacia')");
        other.run("INSERT INTO [EMPRESA] ([EmNom], [EmpCliSN], [RubroId], [ConRespId], [EmpTipEmp]) VALUES"
                  " ('Banana', 'S', 1, 4, 'S'), ('Analia', 'S', 2, 0, 'S'), ('Sin rubro', 'S', 0, 0, 'S'),"
                  " ('Estudio Ruiz', 'N', 1, 0, 'S'), ('Ruiz', 'N', 2, 4, 'U')");
        user.menu("Atención al Cliente", "Cliente");
    }

    const QString banana = "1|Banana|Estudio Ruiz|||Taller|";
    const QString analia = "2|Analia||||Farmacia|";
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Clients, bothEngines(), engineName);

TEST_P(Clients, TheNameFilterNarrowsAndPositions)
{
    // Both names contain "ana", so both rows stay, but only Analia begins with it and becomes the
    // current row.
    user.fill("Nombre", "ana");
    user.press("Tab Tab Tab");
    EXPECT_THAT(user.rows(), ElementsAre(banana, analia));
    EXPECT_EQ(user.currentRow(), analia);

    // No name begins with this one.
    user.fill("Nombre", " nan");
    user.press("F5");
    EXPECT_THAT(user.rows(), ElementsAre(banana));
    EXPECT_EQ(user.status(), "");
    user.click("Desplegar");
    EXPECT_EQ(user.shown("Nombre"), "Banana");
}

TEST_P(Clients, SectorAndAccountantFilterAtOnce)
{
    user.pick("Rubro", "Farmacia");
    EXPECT_THAT(user.rows(), ElementsAre(analia));
    user.pick("Rubro", "Todos");
    // A click on a cell filters by its value, here Banana's accountant; a double click on the
    // filter empties it again.
    user.clickCell(0, " Contador Resp ");
    EXPECT_THAT(user.rows(), ElementsAre(banana));
    user.doubleClick("Contador");
    EXPECT_THAT(user.rows(), ElementsAre(banana, analia));
}

TEST_P(Clients, AFilterStaysAboveItsColumn)
{
    const QHeaderView& header = *user.grid().horizontalHeader();
    // Column 1 lies to the left of the accountant column, so a new width shifts that column and
    // its filter must follow. Both positions are compared in screen coordinates because the two
    // widgets measure from different origins.
    user.grid().setColumnWidth(1, 90);
    EXPECT_EQ(user.widget("Contador").mapToGlobal(QPoint()).x(),
              header.mapToGlobal(QPoint(header.sectionViewportPosition(2), 0)).x());
}

TEST_P(Clients, InsertarUpdatesTheCurrentClientAndTheListReloads)
{
    user.press("Down Ins");
    EXPECT_EQ(user.mode().trimmed(), "Modificar");
    EXPECT_EQ(user.shown("Nombre"), "Analia");
    user.press("Esc");
    EXPECT_EQ(user.currentRow(), banana);
}

TEST_P(Clients, TheProspectThatIsDoubleClickedBecomesAClient)
{
    user.click("Agregar");
    EXPECT_THAT(user.rows(),
                ElementsAre("4|Estudio Ruiz||Sociedad|Taller", "5|Ruiz|Estudio Ruiz|Unipersonal|Farmacia"));
    // The first click filters by "Ruiz", which leaves the other prospect current.
    user.doubleClickCell(1, " Nombre ");
    // Company 5 was double-clicked and is the one converted, although the reload between the
    // clicks had made company 4 current.
    EXPECT_THAT(other.rows("SELECT [EmpId] FROM [EMPRESA] WHERE [EmpCliSN] = 'N'"), ElementsAre("4"));
    EXPECT_THAT(user.rows(), ElementsAre(banana, analia, "5|Ruiz|Estudio Ruiz|||Farmacia|"));
}

TEST_P(Clients, EveryDocumentButtonListsAllTheCallsOfTheClientByKind)
{
    other.run("INSERT INTO [LLAMADA] ([EmpId], [TipServID], [ServTId], [LlaFecha], [LlaHora], [LlaResp], [LlaDscrip])"
              " VALUES (2, 4, 1, '2026-03-15', '09:30', 'Ana', 'a'), (1, 1, 0, '2026-03-15', '', '', 'b'),"
              " (2, 1, 0, '2026-03-17', '', '', 'c'), (2, 0, 0, '2026-03-18', '', '', 'd'),"
              " (2, 1, 0, '2026-03-01', '', '', 'e')");
    user.press("Down");
    for (const QString kind : {"Contratos", "Presupuestos", "Instalaciones", "Servicios Tecnicos"}) {
        user.click(QString(kind).remove(' '));
        EXPECT_EQ(user.screen(), kind + ": Analia");
        // The order is by type first and then by newest date: type 0 without a name, the two of
        // type 1, and type 4 last although its date is later than 01/03. The call of company 1 is
        // missing, and the button pressed does not narrow the rows.
        EXPECT_THAT(user.rows(), ElementsAre("18/03/26||||d", "17/03/26||Contrato||c", "01/03/26||Contrato||e",
                                             "15/03/26|09:30|Servicio Tecnico|Ana|a"));
        user.press("Esc");
    }
}

} // namespace crm
