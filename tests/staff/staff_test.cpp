/*
 * Runs the department and staff screens on both database engines. The user works through menus,
 * keys and messages, while a second connection adds or changes rows behind the program's back. The
 * tests then compare the list or the message with what those rows call for.
 */
#include "support/screens/screen_test.h"

namespace crm {

using Staff = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, Staff, bothEngines(), engineName);

TEST_P(Staff, ADepartmentNeedsANameAndIsKeptWhileSomeoneWorksInIt)
{
    user.menu("Utitlitarios", "Departamentos");
    // A lone space counts as no name.
    user.press("Ins Space Return");
    EXPECT_EQ(user.dismiss(), "No puede ser nulo");
    user.fill("Descripcion", "Ventas");
    user.press("Return Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Ventas"));

    // Ventas got key 1, so this row makes it a department in use.
    other.run("INSERT INTO [PERSONAL] ([DptoId]) VALUES (1)");
    user.press("Del");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Personal");
}

TEST_P(Staff, APersonNeedsADepartmentWhichTheListShowsByItsCode)
{
    user.menu("Utitlitarios", "Personales");
    user.press("Ins Return Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Departamento"..)");
    user.press("Esc");

    other.run("INSERT INTO [DEPARTAMENTO] ([DptoNom]) VALUES ('Ventas'), ('Soporte')");
    user.press("Ins");
    user.type("Ana");
    // No department is picked, yet the row gets 2: the form starts with Soporte, first by name
    // though second by key.
    user.press("Return Return");
    user.type("555-1");
    user.press("Return Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Ana|2|555-1"));

    other.run("UPDATE [PERSONAL] SET [PerTel] = '555-2'");
    user.click("Visualizar");
    user.press("Esc");
    // Closing the display does not read the list again, so it still shows the old number.
    EXPECT_THAT(user.rows(), ElementsAre("1|Ana|2|555-1"));
}

TEST_P(Staff, APersonIsKeptWhileACallAUserOrATechnicianNamesThem)
{
    other.run("INSERT INTO [PERSONAL] ([PerNom]) VALUES ('Ana')");
    other.run("INSERT INTO [LLAMADA] ([UsuDes]) VALUES (1)");
    other.run("INSERT INTO [USUARIO] ([UsuId]) VALUES (1)");
    other.run("INSERT INTO [TECNICOS] ([TecId]) VALUES (1)");
    user.menu("Utitlitarios", "Personales");
    // All three rows block the deletion at first, and the message names one table at a time. The
    // order here must be that of the program's checks, since each pass removes the row just
    // reported to reveal the next.
    for (const QString table : {"Llamada", "Usuario", "Tecnicos"}) {
        user.press("Del");
        EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en " + table);
        other.run("DELETE FROM [" + table.toUpper() + "]");
    }
    user.press("Del");
    user.yes();
    EXPECT_THAT(user.rows(), IsEmpty());
}

} // namespace crm
