/*
 * Works the service order and conclusion screens as one user, while a second connection prepares
 * rows, changes them behind an open screen and reads what was stored. A test starts with one call,
 * and the numbers in it are keys given in the order of adding. Opening a screen returns while it
 * is still open; the test then types, clicks and dismisses messages, and looks at the result once
 * the screen has closed.
 */
#include "shell/messages.h"
#include "support/screens/office_test.h"
#include "techservice/record_conclusion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <thread>

namespace crm {

namespace {

class Orders : public OfficeTest {
protected:
    Orders() { addCall({}); }

    void openOrder(Mode mode, int order, ServiceCall call = {1, 1})
    {
        // The lambda copies the arguments, as the screen outlives this function.
        user.open([=, this] { confirmed = tserviciotecnico(mode, order, call); });
    }

    void openConclusion(ServiceCall call = {1, 1})
    {
        user.open([=, this] { confirmed = wconclusionservicio(call); });
    }

    // One line for each order, lowest key first: "P|" is pending with no conclusion, "F|Listo" is
    // finished with one.
    QStringList conclusions()
    {
        return other.rows("SELECT [SerEst], [SerCon] FROM [SERVICIOTECNICO] ORDER BY [SerTecNro]");
    }

    /// What the screen handed back; nothing while it is open.
    std::optional<bool> confirmed;
};

INSTANTIATE_TEST_SUITE_P(, Orders, bothEngines(), engineName);

TEST_P(Orders, ANewOrderShowsItsCallAndNeedsAnAddressATechnicianAndATime)
{
    openOrder(Mode::INS, 0);
    EXPECT_FALSE(user.sees("Numero Servicio"));
    EXPECT_EQ(user.shown("Telefono"), "555-1");
    EXPECT_EQ(user.shown("Encargado"), "Pedro");
    EXPECT_EQ(user.shown("Servicio Solicitado"), "Redes");

    user.press("Return");
    EXPECT_EQ(user.dismiss(), "Intorduzca la Direccion");
    user.type("Palma 1");
    // Key 1 is refused as a technician; F4 below leads to Beto, who is stored as 2.
    user.press("Return 1 Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Tecnicos"..)");
    EXPECT_EQ(user.shown("Nombre del Tecnico"), "");
    user.press("F4 Return Return Return");
    EXPECT_EQ(user.dismiss(), "No Debe ser NULO");
    EXPECT_EQ(user.shown("Nombre del Tecnico"), "Beto");
    // Read as day, month and year, and stored as 2026-03-16; the cost typed below as 1500,5
    // becomes 1500.50.
    user.type("160326");
    user.press("Return Return");
    EXPECT_EQ(user.dismiss(), "No Debe ser NULO");
    user.type("10:00");
    user.press("Return Return");
    user.type("Cambiar cable");
    user.press("Return 2 Return");
    user.type("1500,5");
    user.press("Return Return");

    EXPECT_EQ(confirmed, true);
    EXPECT_THAT(other.rows("SELECT [SerEst], [LlaId], [TecId], [SevId], [ServFecPrev], [SerTecDesTarea], [SerCuot],"
                           " [SerTecCosto], [SerMoneda] FROM [SERVICIOTECNICO]"),
                ElementsAre("P|1|2|2|2026-03-16|Cambiar cable|2|1500.50|1"));
}

TEST_P(Orders, AnOrderOpensOnlyWithItsCallCompanyAndRequestedType)
{
    addOrder(1);
    addOrder(9);
    const auto refusal = [this](Mode mode, int order, ServiceCall call) {
        // A false left by the previous refusal would satisfy the check below.
        confirmed.reset();
        openOrder(mode, order, call);
        const QString message = user.dismiss();
        EXPECT_EQ(confirmed, false);
        return message;
    };
    for (const Mode mode : {Mode::INS, Mode::UPD, Mode::DSP}) {
        EXPECT_EQ(refusal(mode, 2, {9, 1}), R"(No existe "Llamada"..)");
        EXPECT_EQ(refusal(mode, 1, {1, 9}), R"(No existe "Empresa"..)");
    }
    // Order 2 exists, but on call 9, so it cannot be reached through call 1. Mode::INS is left
    // out, as a new order has no row to find.
    for (const Mode mode : {Mode::UPD, Mode::DLT, Mode::DSP})
        EXPECT_EQ(refusal(mode, 2, {1, 1}), "No es posible acceder al registro");
    other.run("UPDATE [LLAMADA] SET [ServTId] = 9");
    EXPECT_EQ(refusal(Mode::DSP, 1, {1, 1}), R"(No existe "Tipos de Servicios Tecnicos"..)");
}

TEST_P(Orders, AConclusionRecordedMeanwhileIsNotOverwritten)
{
    addOrder(1);
    openOrder(Mode::UPD, 1);
    // Written behind the open screen. The first Confirmar is refused; the second saves the order
    // without setting it back to pending.
    other.run("UPDATE [SERVICIOTECNICO] SET [SerEst] = 'F', [SerCon] = 'Listo'");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "SERVICIOTECNICO fue modificada.");
    user.click("Confirmar");
    EXPECT_EQ(confirmed, true);
    EXPECT_THAT(conclusions(), ElementsAre("F|Listo"));
}

TEST_P(Orders, AnUpdateKeepsTheOrderOnTheCallItWasOpenedFor)
{
    addOrder(1);
    openOrder(Mode::UPD, 1);
    // This change does not hold up the save: a single Confirmar writes the order back to call 1.
    other.run("UPDATE [SERVICIOTECNICO] SET [LlaId] = 9");
    user.click("Confirmar");
    EXPECT_THAT(other.rows("SELECT [LlaId] FROM [SERVICIOTECNICO]"), ElementsAre("1"));
}

TEST_P(Orders, TheListOpensEachOrderWithItsCallAndCompany)
{
    addOrder(1);
    addOrder(9);
    user.menu("Atención al Cliente", "Servicio Técnico");
    // Order 2 names call 9, which does not exist, so its company, date and time stay blank.
    EXPECT_THAT(user.rows(), ElementsAre("1|Acme|15/03/26|09:05|Beto||Pendiente|10:00|16/03/26|Redes|||||0,00|0",
                                         "2||||Beto||Pendiente|10:00|16/03/26|Redes|||||0,00|0"));
    user.press("Ins");
    user.click("Agregar");
    user.press("F5");
    EXPECT_EQ(user.status(), "");
    user.click("Conclusion");
    EXPECT_EQ(user.shown("Nombre del Cliente"), "Acme");
    user.pick("Moneda", "U$");
    user.press("Esc Down Del");
    user.yes();
    EXPECT_EQ(user.rowCount(), 1);
    EXPECT_THAT(other.rows("SELECT [SerTecNro], [SerMoneda] FROM [SERVICIOTECNICO]"), ElementsAre("1|2"));

    // The list is not reloaded and still offers the order, which opens with the company's name but
    // no address.
    other.run("DELETE FROM [SERVICIOTECNICO]");
    user.click("Visualizar");
    EXPECT_EQ(user.shown("Nombre del Cliente"), "Acme");
    EXPECT_EQ(user.shown("Direccion del Cliente"), "");
}

TEST_P(Orders, AConclusionFinishesEveryOrderOfItsCallAndKeepsTheRequestedType)
{
    addCall({});
    for (const int call : {1, 2, 1})
        addOrder(call);
    openConclusion();
    for (const char* typed : {"170326", "11:30", "Listo", "Usar UPS"}) {
        user.type(typed);
        user.press("Return");
    }
    user.press("Return");

    EXPECT_EQ(confirmed, true);
    // Orders 1 and 3 belong to call 1; order 2 is on call 2 and stays pending.
    EXPECT_THAT(conclusions(), ElementsAre("F|Listo", "P|", "F|Listo"));
    EXPECT_THAT(other.rows("SELECT [SerFecReal], [SerHorReal], [SerSug] FROM [SERVICIOTECNICO] WHERE [SerTecNro] = 3"),
                ElementsAre("2026-03-17|11:30|Usar UPS"));
    EXPECT_THAT(other.rows("SELECT [ServTId] FROM [LLAMADA]"), ElementsAre("1", "1"));
}

TEST_P(Orders, AnUnfinishedServiceIsRecordedButStaysPending)
{
    addOrder(1);
    openConclusion();
    user.fill("Conclusión", "Falta pieza");
    user.pick("Estado", "No Concluido");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), "Aun no ha Concluido el Servicio");
    // False although the text was stored: the result tells whether the service was concluded, not
    // whether anything was written.
    EXPECT_EQ(confirmed, false);
    EXPECT_THAT(conclusions(), ElementsAre("P|Falta pieza"));
}

TEST_P(Orders, EscWhileAConclusionWaitsForAnotherUserOffersToCancelIt)
{
    addOrder(1);
    // Cancelling comes first, as it leaves the order pending for the round that records it.
    for (const bool cancels : {true, false}) {
        other.lock("SERVICIOTECNICO");
        std::thread colleague;
        user.open([&] {
            // Queued before the write starts, so that the key is already waiting when the lock
            // holds the write up.
            QApplication::postEvent(QApplication::focusWindow(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
            colleague = std::thread([this] {
                // The lock has to outlast cancelCheckDelay, or the write could finish before
                // anything looks for Esc.
                std::this_thread::sleep_for(2 * cancelCheckDelay);
                other.release();
            });
            confirmed = pcargarconlusion({1, 1}, {.text = "Listo", .concluded = true});
        });
        // The thread uses the same connection as the lines below, so it must have ended.
        colleague.join();
        other.run("UPDATE [SERVICIOTECNICO] SET [SerCuot] = 2"); // The question holds no lock.
        EXPECT_EQ(cancels ? user.yes() : user.no(), "¿Cancela el programa? (S/N)");
        EXPECT_EQ(confirmed, !cancels);
        EXPECT_THAT(conclusions(), ElementsAre(cancels ? "P|" : "F|Listo"));
    }
}

TEST_P(Orders, AConclusionThatCannotBeRecordedFinishesNothing)
{
    addOrder(1);
    addOrder(9);
    // In turn: a company that is not the call's, a call that is gone though order 2 names it, and
    // a call that no order names.
    for (const ServiceCall call : {ServiceCall{1, 2}, ServiceCall{9, 0}, ServiceCall{5, 1}}) {
        openConclusion(call);
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), "No encuentra registro");
        EXPECT_EQ(confirmed, false);
    }

    // Finishing the second order of the call now breaks a constraint, after the conclusions have been written.
    addOrder(1);
    // Orders 1 and 3 share call 1, so the second 'F' breaks the index. The first one and the text
    // "Listo" must then be undone as well.
    other.run("CREATE UNIQUE INDEX one_finished ON [SERVICIOTECNICO] ([LlaId]) WHERE [SerEst] = 'F'");
    openConclusion();
    user.fill("Conclusión", "Listo");
    user.click("Confirmar");
    EXPECT_NE(user.dismiss(), User::nothing);
    EXPECT_EQ(confirmed, false);
    EXPECT_THAT(conclusions(), ElementsAre("P|", "P|", "P|"));
}

} // namespace

} // namespace crm
