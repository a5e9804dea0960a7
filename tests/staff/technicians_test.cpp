/*
 * Tests the technician screens, where a technician is a staff row plus an extension, Interno,
 * under the same key. The fixture stores the rows and then opens the list, and each test compares
 * the form, the list or the table with them. Most of the cases turn on choosing another name in an
 * open form, which is handled differently when inserting, updating and displaying.
 */
#include "staff/staff.h"
#include "support/screens/screen_test.h"

namespace crm {

namespace {

const QString discardQuestion = "¿Descarta modificaciones? (S/N)";

/// Carla and Beto are technicians. Ana is not, nor is Dora, whose department is gone. Technician 9 has no staff row.
class Technicians : public ScreenTest {
protected:
    Technicians()
    {
        other.run("INSERT INTO [DEPARTAMENTO] ([DptoNom]) VALUES ('Ventas'), ('Soporte')");
        other.run("INSERT INTO [PERSONAL] ([PerNom], [PerTel], [DptoId]) VALUES "
                  "('Carla', '555-1', 1), ('Beto', '555-2', 2), ('Ana', '555-3', 2), ('Dora', '555-4', 7)");
        // Staff keys follow the insert order: Carla 1, Beto 2, Ana 3, Dora 4. Technician 9 matches
        // none of them, so the list leaves it out.
        other.run("INSERT INTO [TECNICOS] ([TecId], [TecInter]) VALUES (1, '101'), (2, '102'), (9, '109')");
        user.menu("Utitlitarios", "Técnicos");
    }

    // An empty field leaves its place empty, so "Ana|||" means that only the name is shown.
    QString form() const
    {
        return user.shown("Nombre") + "|" + user.shown("Departamento") + "|" + user.shown("Teléfono") + "|" +
               user.shown("Interno");
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, Technicians, bothEngines(), engineName);

TEST_P(Technicians, AStaffMemberBecomesATechnicianOnlyOnce)
{
    user.press("Ins");
    EXPECT_EQ(form(), "Ana|Soporte|555-3|");
    user.fill("Interno", "103");
    user.pick("Nombre", "Carla");
    EXPECT_EQ(user.dismiss(), "Ya existe el registro");
    // The form moves on to Carla even though she is refused, and the 103 typed for Ana is gone.
    EXPECT_EQ(form(), "Carla|Ventas|555-1|");

    user.pick("Nombre", "Dora");
    EXPECT_EQ(user.dismiss(), R"(No existe "Departamento"..)");
    user.click("Confirmar");
    EXPECT_EQ(user.dismiss(), R"(No existe "Departamento"..)");

    user.pick("Nombre", "Ana");
    user.press("Return");
    user.type("103");
    user.press("F8 Return Return");
    // Ana is stored by now, and the form stays open for another insert with her name still chosen.
    // The next Return therefore meets the row just made.
    EXPECT_EQ(form(), "Ana|||");
    user.press("Return");
    EXPECT_EQ(user.dismiss(), "Ya existe el registro");
    EXPECT_EQ(user.focus(), "Nombre");

    user.press("Esc");
    EXPECT_THAT(user.rows(),
                ElementsAre("1|Carla|Ventas|101|555-1", "2|Beto|Soporte|102|555-2", "3|Ana|Soporte|103|555-3"));
}

TEST_P(Technicians, AnUpdateStaysOnTheTechnicianItWasOpenedFor)
{
    user.click("Actualizar");
    EXPECT_EQ(form(), "Carla|Ventas|555-1|");
    user.pick("Nombre", "Beto");
    EXPECT_EQ(user.no(), discardQuestion);
    // The form opens with Interno empty and shows the stored 101 only from here on.
    EXPECT_EQ(form(), "Carla|Ventas|555-1|101");

    user.fill("Interno", "111");
    user.pick("Nombre", "Ana");
    EXPECT_EQ(user.dismiss(), "No se encontró el registro");
    user.pick("Nombre", "Beto");
    EXPECT_EQ(user.yes(), discardQuestion);
    // Yes drops the typed 111 and brings back the stored 101, but the form does not go over to
    // Beto.
    EXPECT_EQ(form(), "Carla|Ventas|555-1|101");

    user.fill("Interno", "222");
    user.pick("Nombre", "Beto");
    // No keeps the typed 222, and confirming then saves it for Carla, not for Beto.
    EXPECT_EQ(user.no(), discardQuestion);
    user.click("Confirmar");
    EXPECT_THAT(user.rows(), ElementsAre("1|Carla|Ventas|222|555-1", "2|Beto|Soporte|102|555-2"));
}

TEST_P(Technicians, AnUpdateUndoesAChoiceOfSomeoneWhoIsNotATechnician)
{
    user.click("Actualizar");
    // Before the stored Interno has been shown, and after.
    for (const QString interno : {"", "101"}) {
        user.pick("Nombre", "Ana");
        EXPECT_EQ(user.dismiss(), "No se encontró el registro");
        EXPECT_EQ(form(), "Carla|Ventas|555-1|" + interno);
        // Leaving the name brings in the stored Interno, so the second pass starts with 101
        // already shown.
        user.press("Tab");
        EXPECT_EQ(user.focus(), "Interno");
        EXPECT_EQ(form(), "Carla|Ventas|555-1|101");
    }
    // Typing replaces the 101 instead of adding to it.
    user.type("111");
    user.click("Confirmar");
    EXPECT_THAT(user.rows(), ElementsAre("1|Carla|Ventas|111|555-1", "2|Beto|Soporte|102|555-2"));
}

TEST_P(Technicians, ADisplayStaysOnTheTechnicianItWasOpenedFor)
{
    user.click("Desplegar");
    user.pick("Nombre", "Beto");
    EXPECT_EQ(form(), "Carla|Ventas|555-1|101");
    // Both sequences try to change the choice with Up, and both must end on the button with Carla
    // still shown.
    for (const char* keys : {"Up Tab", "Tab Up Shift+Tab"}) {
        user.press(keys);
        EXPECT_EQ(user.focus(), "Cerrar");
        EXPECT_EQ(form(), "Carla|Ventas|555-1|101");
    }
}

TEST_P(Technicians, OneWhoseStaffRowIsGoneCanBeDeletedButNotChanged)
{
    // The list does not show technician 9, so the form is opened directly with the key.
    user.open([] { ttecnicos(Mode::UPD, 9); });
    user.press("Return");
    EXPECT_EQ(user.dismiss(), R"(No existe "Tecnicos Sub"..)");
    user.press("Esc");
    user.open([] { ttecnicos(Mode::DLT, 9); });
    user.yes();
    EXPECT_THAT(other.rows("SELECT [TecId] FROM [TECNICOS] ORDER BY [TecId]"), ElementsAre("1", "2"));
}

TEST_P(Technicians, AnOrderKeepsItsTechnicianAndOnlyTheButtonReloadsAfterADelete)
{
    other.run("INSERT INTO [SERVICIOTECNICO] ([TecId]) VALUES (2)");
    user.press("Del");
    user.yes();
    // Carla is deleted, but the Del key does not reload the list, so her row still counts.
    EXPECT_EQ(user.rowCount(), 2);

    user.press("Down");
    user.click("Eliminar");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Servicio Tecnico");
    // The button reloads the list even though the deletion was refused, and only now does Carla
    // disappear.
    EXPECT_THAT(user.rows(), ElementsAre("2|Beto|Soporte|102|555-2"));
}

TEST_P(Technicians, ThePromptListsFromTheTypedCodeOn)
{
    int chosen = 0;
    // The prompt returns its choice when it closes, so chosen is set only after the last Return
    // below.
    user.open([&] { chosen = wvl0090(); });
    EXPECT_THAT(user.rows(), ElementsAre("1|Carla", "2|Beto"));
    EXPECT_FALSE(user.sees("Ayuda"));
    user.fill("Codigo Tecnico", "2");
    user.press("Return Return");
    // Listing from code 2 on puts Beto first, and Return takes him.
    EXPECT_EQ(chosen, 2);
}

} // namespace crm
