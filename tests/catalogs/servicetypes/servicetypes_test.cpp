/*
 * Works the two service type screens as a user would and checks when a type may be deleted, what
 * the selection prompt hands back and which control its keys act on. The steps go through user,
 * while other runs SQL beside the open screens to seed rows and read results. The tests count on
 * types 1 to 4 being stored already. Each test runs on both engines.
 */
#include "support/screens/screen_test.h"

namespace crm {

using ServiceTypes = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, ServiceTypes, bothEngines(), engineName);

TEST_P(ServiceTypes, ACallTypeIsKeptOnlyWhileACallNamesIt)
{
    other.run("INSERT INTO [LLAMADA] ([TipServID]) VALUES (1)");
    user.menu("Utitlitarios", "Tipos de Servicio");
    user.menu("Acciones", "Eliminar");
    EXPECT_EQ(user.mode(), "Modificar");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Llamada");

    // F8 steps from type 1 to type 2, which no call names, so this deletion asks for a yes and
    // leaves 1, 3 and 4.
    user.press("F8");
    user.menu("Acciones", "Eliminar");
    user.yes();
    EXPECT_THAT(other.rows("SELECT [TipServID] FROM [TIPOSERVICIOS] ORDER BY [TipServID]"), ElementsAre("1", "3", "4"));
}

TEST_P(ServiceTypes, TheCatalogShowsTheTypeChosenInThePromptOrElseTheFirst)
{
    const QString description = "Descripción Tipo de Servicio";
    other.run("INSERT INTO [TIPOSERVICIOS] VALUES (7, 'Seguimiento'), (8, 'Otro servicio')");
    user.menu("Utitlitarios", "Tipos de Servicio");
    user.fill(description, "Sin confirmar");

    user.menu("Ver", "Seleccionar");
    // The filter matches the beginning of a name in either letter case: "Otro servicio" holds "se"
    // too but is left out.
    user.fill(description, "se");
    user.press("Tab");
    EXPECT_THAT(user.rows(), ElementsAre("Servicio Tecnico", "Seguimiento"));
    user.press("Down Return");
    EXPECT_EQ(user.focus(), "Cod. Tipo Servicio");
    EXPECT_EQ(user.shown("Cod. Tipo Servicio"), "7");
    EXPECT_EQ(user.shown(description), "Seguimiento");

    // Left with Esc, the prompt chooses nothing, and the catalog goes back to its first type
    // instead of staying on 7.
    user.menu("Ver", "Seleccionar");
    user.press("Esc");
    EXPECT_EQ(user.shown(description), "Contrato");
}

TEST_P(ServiceTypes, InThePromptTheRowKeysActOnTheFocusedControl)
{
    other.run("INSERT INTO [TIPOSERVICIOS] VALUES (7, 'Seguimiento')");
    user.menu("Utitlitarios", "Tipos de Servicio");
    user.menu("Ver", "Seleccionar");
    user.fill("Descripción Tipo de Servicio", "se");
    // Down leaves the filter for the list, which reloads, and only there moves a row.
    user.press("F8");
    EXPECT_THAT(user.rows(), ElementsAre("Servicio Tecnico", "Seguimiento"));
    EXPECT_EQ(user.currentRow(), "Servicio Tecnico");
    user.press("F8");
    EXPECT_EQ(user.currentRow(), "Seguimiento");
    // Outside the list again, F7 moves no row, so the second one stays current.
    user.press("Shift+Tab Shift+Tab F7");
    EXPECT_EQ(user.focus(), "Renovar");
    EXPECT_EQ(user.currentRow(), "Seguimiento");
}

TEST_P(ServiceTypes, ATechnicalTypeClosesItsWindowOnceAddedAndIsKeptWhileInUse)
{
    user.menu("Utitlitarios", "Servicios Técnicos");
    user.click("Agregar");
    user.type("Reparación");
    user.press("Return");
    EXPECT_EQ(user.screen(), "Servicios Tecnicos");
    EXPECT_THAT(user.rows(), ElementsAre("1|Reparación"));

    // Each further table is checked before those that already refer to the type.
    for (const auto& [column, caption] : {std::pair<QString, QString>{"[LLAMADA] ([ServTId])", "Llamada"},
                                          {"[FACTURASERVICIOLEVEL1] ([ServTId])", "Level1"},
                                          {"[SERVICIOTECNICO] ([SevId])", "Servicio Tecnico"}}) {
        // Rows of earlier rounds stay, so in the third round three tables refer to type 1 and the
        // message must name the newest.
        other.run("INSERT INTO " + column + " VALUES (1)");
        user.click("Eliminar");
        EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en " + caption);
    }
}

} // namespace crm
