/*
 * Works through the desk that lists the calls: its filters, its row keys and the buttons that move
 * a call from one state to the next. A call begins in state 1, goes to 2 when a technical service
 * is confirmed and to 3 when it is finished; contracts, quotes and installations go straight to 3.
 * The tests add calls first, open the desk, act as the user and then compare the list or the
 * stored states.
 */
#include "support/screens/office_test.h"

namespace crm {

namespace {

class CallsDesk : public OfficeTest {
protected:
    void openDesk() { user.menu("Atención al Cliente", "Llamadas"); }
    // Sorting by key makes the states line up with the order in which a test added its calls.
    QStringList states() { return other.rows("SELECT [LlamEsta] FROM [LLAMADA] ORDER BY [LlaId]"); }

    QStringList clients() const
    {
        QStringList names;
        for (const QString& row : user.rows())
            names.append(row.section('|', 1, 1));
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(, CallsDesk, bothEngines(), engineName);

TEST_P(CallsDesk, EachFilterNarrowsTheList)
{
    addCall({.client = "Acme"});
    addCall({.client = "Gran Acme", .state = 2});
    addCall({.client = "Bazar", .serviceType = 1});
    addCall({.client = "D'Oro", .serviceType = 0, .addressee = 1, .date = QDate(2026, 3, 16)});
    addCall({.client = "Para nadie", .addressee = 9});
    openDesk();
    // The call for addressee 9 is not listed even with no filter set.
    EXPECT_THAT(clients(), ElementsAre("Acme", "Gran Acme", "Bazar", "D'Oro"));

    const QStringList picks[] = {{"Estado", "Procesado", "Gran Acme"},
                                 {"Tipo de Servicio", "Contrato", "Bazar"},
                                 {"Departamento", "Recepción", "D'Oro"}};
    for (const QStringList& pick : picks) {
        user.pick(pick[0], pick[1]);
        EXPECT_THAT(clients(), ElementsAre(pick[2]));
        // Each filter is set back before the next, as they would otherwise add up and hide the
        // expected call.
        user.pick(pick[0], "Todos");
    }

    user.clickCell(0, "Cliente");
    // A click on a name filters by it, and the name may stand anywhere: Acme also finds Gran Acme.
    EXPECT_THAT(clients(), ElementsAre("Acme", "Gran Acme"));
    // The double click empties the name again; otherwise the date filter could not find D'Oro.
    user.doubleClick("Cliente");
    user.fill("Fecha", "160326");
    user.click("Fecha");
    EXPECT_THAT(clients(), ElementsAre("D'Oro"));
}

TEST_P(CallsDesk, TheRowKeysActOnTheFocusedControl)
{
    addCall({.client = "Acme"});
    addCall({.client = "Bazar", .state = 2});
    addCall({.client = "Centro", .state = 2});
    openDesk();
    // With the focus on the state box the row keys change its selection, and the list stays on its
    // first row.
    user.press("Shift+Tab Shift+Tab Shift+Tab F8 F8 F7 Ctrl+PgDown");
    EXPECT_EQ(user.focus(), "Estado");
    EXPECT_EQ(user.shown("Estado"), "Procesado");
    EXPECT_EQ(user.currentRow().section('|', 1, 1), "Acme");

    // Moving the selection is no pick: the list reloads once the focus reaches it.
    EXPECT_THAT(clients(), ElementsAre("Acme", "Bazar", "Centro"));
    // The reload on reaching the list leaves the two calls of state 2, and F8 then moves from the
    // first to the second.
    user.press("Tab Tab Tab F8");
    EXPECT_THAT(clients(), ElementsAre("Bazar", "Centro"));
    EXPECT_EQ(user.currentRow().section('|', 1, 1), "Centro");
}

TEST_P(CallsDesk, OpeningAContractAQuoteOrAnInstallationFinishesTheCall)
{
    for (const int serviceType : {0, 1, 2, 3})
        addCall({.company = 2, .serviceType = serviceType});
    openDesk();
    // The first call is a technical service of type 0 for which no order is confirmed, so it is
    // the only one to stay in state 1.
    user.click("Procesar Llamada");

    QStringList opened;
    for (const int row : {1, 2, 3}) {
        user.clickCell(row, "Hora");
        user.click("Procesar Llamada");
        opened.append(user.screen());
        // Escape leaves the opened screen without saving, and the call is finished all the same:
        // opening it is enough.
        user.press("Esc");
    }
    EXPECT_THAT(opened, ElementsAre("Contrato", "Presupuesto", "Instalacion"));
    EXPECT_THAT(states(), ElementsAre("1", "3", "3", "3"));
}

TEST_P(CallsDesk, ATechnicalServiceMovesTheCallOnlyWhenEachStageIsConfirmed)
{
    addCall({});
    openDesk();
    // In state 1 there is nothing to conclude yet, so the button only gives a message.
    user.click("Concluir Servicio");
    EXPECT_EQ(user.dismiss(), "No puede Concluir el Servicio, no corresponde el Estado");
    user.click("Procesar Llamada");
    user.press("Esc");
    EXPECT_EQ(user.dismiss(), "No confirmo el Proceso");
    EXPECT_THAT(states(), ElementsAre("1"));

    user.click("Procesar Llamada");
    // These fill the fields of the service order one after another, each Return moving on to the
    // next.
    for (const char* typed : {"Palma 1", "2", "160326", "10:00"}) {
        user.type(typed);
        user.press("Return");
    }
    user.click("Confirmar");
    user.click("Concluir Servicio");
    user.press("Esc");
    EXPECT_EQ(user.dismiss(), "No confirmo el Proceso");
    // Cancelling the second stage keeps the call in state 2 rather than taking it back to 1.
    EXPECT_THAT(states(), ElementsAre("2"));

    user.click("Concluir Servicio");
    user.click("Confirmar");
    EXPECT_THAT(user.rows(), ElementsAre("15/03/26|Acme|09:05|Finalizado|Sin red|Servicio Tecnico|Taller"));
}

TEST_P(CallsDesk, AnOrderThatCannotOpenForALostConnectionSaysSoOnce)
{
    if (GetParam() != Engine::PostgreSQL)
        GTEST_SKIP() << "Only a server ends a connection.";
    neverCheckIdleConnections();
    addCall({});
    openDesk();
    // Ends every other connection to this database but spares the one that runs the query, which
    // is needed again to read the states. The second argument makes the server wait up to 60,000
    // ms for each to end, so the click cannot come too early.
    other.rows("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
               "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    user.click("Procesar Llamada");
    EXPECT_THAT(user.dismiss().toStdString(), testing::HasSubstr("connection"));
    EXPECT_EQ(user.dismiss(), User::nothing);
    EXPECT_EQ(user.screen(), "Atencion Cliente");
    EXPECT_EQ(user.rowCount(), 1);
    EXPECT_THAT(states(), ElementsAre("1"));
}

TEST_P(CallsDesk, OnlyWhatMayHaveChangedACallReloadsTheList)
{
    addCall({.client = "Acme", .state = 2});
    addCall({.client = "Bazar", .state = 2});
    openDesk();
    // A reload puts the selection back on the first row, Acme. Each case starts on the last row,
    // Bazar, so the current client afterwards tells whether the list was read again. Changing a
    // call reloads it even when the form is left by Escape.
    const struct {
        QString button;
        QString message;
        QString currentClient;
    } cases[] = {{"Visualizar", User::nothing, "Bazar"},
                 {"Concluir Servicio", "No confirmo el Proceso", "Bazar"},
                 {"Modificar", User::nothing, "Acme"}};
    for (const auto& [button, message, currentClient] : cases) {
        user.press("Ctrl+End");
        user.click(button);
        user.press("Esc");
        EXPECT_EQ(user.dismiss(), message) << button.toStdString();
        EXPECT_EQ(user.currentRow().section('|', 1, 1), currentClient) << button.toStdString();
    }
}

TEST_P(CallsDesk, AStateThatCannotBeWrittenIsReported)
{
    addCall({.state = 3});
    addCall({.serviceType = 1});
    // The first call already holds state 3, so the index makes the database refuse to finish the
    // second, which would be a duplicate.
    other.run("CREATE UNIQUE INDEX one_of_each_state ON [LLAMADA] ([LlamEsta])");
    openDesk();
    user.press("Down");
    user.click("Procesar Llamada");
    user.press("Esc");
    EXPECT_NE(user.dismiss(), User::nothing);
    // The second call keeps state 1, though its contract screen did open.
    EXPECT_THAT(states(), ElementsAre("3", "1"));
}

TEST_P(CallsDesk, TheProgramClosesWithoutAWarningOverAnOpenOrder)
{
    addCall({});
    openDesk();
    user.click("Procesar Llamada");
    user.closeFrame();
    EXPECT_EQ(user.dismiss(), User::nothing);
}

} // namespace

} // namespace crm
