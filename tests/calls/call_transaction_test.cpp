/*
 * Enters, changes and deletes calls through the call form, opened from the calls desk, and
 * compares the stored row with what was typed. The office fixture supplies the companies and staff
 * that the tests choose from. Much of it concerns how the company decides the state of a call and
 * which fields can be used.
 */
#include "support/screens/office_test.h"

namespace crm {

namespace {

class Calls : public OfficeTest {
protected:
    void openDesk() { user.menu("Atención al Cliente", "Llamadas"); }

    QStringList calls()
    {
        // Each row comes as one text in the order of the columns: "1|2|Bazar|Marta|4|1|Sin red" is
        // state 1, company 2, then name, contact, type, technical service and message. The query
        // sets no order, so its users keep to a single call.
        return other.rows("SELECT [LlamEsta], [EmpId], [LlaCliNom], [LlaResp], [TipServID], [ServTId], [LlaDscrip]"
                          " FROM [LLAMADA]");
    }
};

INSTANTIATE_TEST_SUITE_P(, Calls, bothEngines(), engineName);

TEST_P(Calls, ACallIsTakenByKeyboardAlone)
{
    openDesk();
    user.press("Ins Return Down Return");
    EXPECT_EQ(user.shown("Departamento"), "Taller");
    EXPECT_EQ(user.shown("Estado"), "");
    user.press("Return 2 Return");
    EXPECT_EQ(user.shown("Empresa"), "Bazar");
    user.type("Marta");
    user.press("Return");
    EXPECT_FALSE(user.sees("Tipo de Servicio Técnico"));
    user.press("S Return R Return Return");
    // The empty message is refused and the form stays open, so the text can be typed straight
    // after the warning.
    EXPECT_EQ(user.dismiss(), "Debe dejar un Mensaje");
    user.type("Sin red");
    user.press("Return");

    EXPECT_EQ(user.screen(), "Atencion Cliente");
    EXPECT_THAT(calls(), ElementsAre("1|2|Bazar|Marta|4|1|Sin red"));
    // A run that passes midnight may find the call dated a day away from today.
    EXPECT_LE(std::abs(other.value("SELECT [LlaFecha] FROM [LLAMADA]").toDate().daysTo(QDate::currentDate())), 1);
    EXPECT_TRUE(QTime::fromString(other.value("SELECT [LlaHora] FROM [LLAMADA]").toText(), "HH:mm").isValid());
}

TEST_P(Calls, ACallWithoutACompanyKeepsTheTypedNameAndIsFinished)
{
    openDesk();
    user.press("Ins Return Return");
    user.type("Juan");
    user.press("Return Return");
    EXPECT_EQ(user.focus(), "Mensaje");
    user.type("Llamar");
    user.press("Return");
    // Without a company the call is stored at once as state 3, with 0 for the company and for both
    // kinds of service.
    EXPECT_THAT(calls(), ElementsAre("3|0|Juan||0|0|Llamar"));
}

TEST_P(Calls, TheStateFollowsACompanyThatIsChosenOrDroppedLate)
{
    openDesk();
    user.press("Ins");
    user.fill("Mensaje", "Llamar");
    // The state follows the company before anything is saved: finished without one, pending as
    // soon as one is chosen.
    EXPECT_EQ(user.shown("Estado"), "Finalizado");
    user.click("Buscar");
    user.press("Return");
    EXPECT_EQ(user.focus(), "Encargado");
    EXPECT_EQ(user.shown("Estado"), "Pendiente");

    user.pick("Tipo de Servicio", "Contrato");
    user.menu("Acciones", "ListaCliente");
    // Leaving the company list without a choice drops the company and, with it, the type of
    // service picked just before. The stored row therefore has type 0 although a company is given
    // again afterwards.
    user.press("Esc");
    EXPECT_EQ(user.shown("Estado"), "Finalizado");
    EXPECT_EQ(user.shown("Empresa"), "");
    EXPECT_FALSE(user.canUse("Tipo de Servicio"));

    user.fill("Código de Empresa", "1");
    user.click("Confirmar");
    EXPECT_THAT(calls(), ElementsAre("1|1|Acme|Rosa|0|0|Llamar"));
}

TEST_P(Calls, TheReceiverTheAddresseeAndTheCompanyMustExist)
{
    // Person 2 can still be picked, but with department 9 is refused both as receiver and as
    // addressee.
    other.run("UPDATE [PERSONAL] SET [DptoId] = 9 WHERE [Percod] = 2");
    openDesk();
    user.press("Ins Down Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Usuario"..)");
    user.press("Up Return Down Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Usuario para"..)");
    user.press("Up Return Return 9 Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Empresa"..)");
    user.press("F4");
    EXPECT_EQ(user.screen(), "Lista de Selección Empresa");
}

TEST_P(Calls, AnUpdateRefreshesNameAndContactAndKeepsTheStateAndTheTime)
{
    addCall({.client = "Acme vieja", .state = 2});
    openDesk();
    user.click("Modificar");
    EXPECT_TRUE(user.sees("Tipo de Servicio Técnico"));
    user.press("Return Return");
    EXPECT_EQ(user.focus(), "Código de Empresa");
    user.press("Return");
    EXPECT_EQ(user.focus(), "Tipo de Servicio");
    user.pick("Tipo de Servicio", "Contrato");
    user.click("Confirmar");
    // The old name gives way to the company's present one and the contact is filled in, while
    // state 2 stays; a new call with a company would get state 1.
    EXPECT_THAT(calls(), ElementsAre("2|1|Acme|Rosa|1|1|Sin red"));
    EXPECT_THAT(user.rows(), ElementsAre("15/03/26|Acme|09:05|En Proceso|Sin red|Contrato|Taller"));
}

TEST_P(Calls, ACallIsKeptWhileItHasAnOrder)
{
    addCall({});
    addOrder(1);
    openDesk();
    user.press("Del");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Servicio Tecnico");
}

} // namespace

} // namespace crm
