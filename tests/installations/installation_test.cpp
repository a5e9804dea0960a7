/*
 * Runs the installation screens as a user would, on both database engines: adding, editing,
 * browsing and filtering. The test steers the screens through user, while other reads and changes
 * the same tables directly, which shows what was really written. Three installations, numbered 1,
 * 3 and 7, are the common starting point.
 */
#include "installations/installations.h"

#include "support/screens/screen_test.h"

namespace crm {

class Installations : public ScreenTest {
protected:
    void SetUp() override
    {
        // The base class must have prepared the screen and database before rows can be added
        // through other.
        ScreenTest::SetUp();
        other.run("INSERT INTO [EMPRESA] ([EmNom]) VALUES ('Acme'), ('Zeta')");
        other.run("INSERT INTO [PRODUCTO] ([ProdNom]) VALUES ('Router'), ('Antena')");
        // The gaps between 1, 3 and 7 show that moving follows existing rows, not consecutive
        // numbers. Number 7 points to product 9, which has no row in PRODUCTO.
        other.run("INSERT INTO [INSTALACION] ([InsId], [EmpId], [ProdId], [InsFecha], [DesTipRed], [InsCntTer], "
                  "[InstEstad]) VALUES (1, 1, 1, '2026-01-10', 'Fibra', 5, 'P'), "
                  "(3, 2, 2, '2026-02-10', 'Wifi', 2, 'F'), (7, 1, 9, '2026-03-10', 'Cobre y fibra', 8, 'F')");
    }

    /// The first column of the grid in sight.
    QString listed() const
    {
        QStringList numbers;
        for (const QString& row : user.rows())
            numbers.append(row.section(u'|', 0, 0));
        return numbers.join(u' ');
    }

    // Number and description together tell whether the right installation is shown and whether its
    // edit is still there.
    QString onScreen() const { return user.shown("InsId") + " " + user.shown("Descripcion Red"); }
};
INSTANTIATE_TEST_SUITE_P(, Installations, bothEngines(), engineName);

TEST_P(Installations, ANewInstallationPassesItsRulesInOrderAndIsListedAtOnce)
{
    user.menu("Atención al Cliente", "Instalación");
    user.click("Agregar");
    const std::pair<const char*, const char*> steps[] = {
        {R"(No existe "Empresa"..)", "2"},
        {"Intorduzca Fecha Instalacion", "150326"},
        {"Intorduzca Descripcion", "Red local"},
        {"Introduzca Cantidad", "12"},
    };
    // Confirming stops at the first rule not met. The entry is then typed without choosing a
    // field, so the refusal must have put the focus on the field at fault.
    for (const auto& [refusal, entry] : steps) {
        user.click("Confirmar");
        EXPECT_EQ(user.dismiss(), refusal);
        user.type(entry);
    }
    user.fill("Monto", "99,5");
    user.fill("Cuotas", "6");
    user.press("Return Return");

    // Rows 0 to 2 hold the existing installations, so the new one is row 3, with 8 as the number
    // after 7.
    EXPECT_EQ(user.rows().value(3), "8|Zeta|15/03/26|Antena|Red local|12|6|P");
    // The entry 99,5 uses a decimal comma and is stored as 99.50, which makes 9950 cents.
    EXPECT_EQ(other.value("SELECT [InstMonto] FROM [INSTALACION] WHERE [InsId] = 8").toMoney().cents, 9950);
}

TEST_P(Installations, TheInstallationShownIsTheOneWritten)
{
    user.open([] { tinstalacion(Mode::UPD, 7); });
    user.press("F7");
    EXPECT_EQ(onScreen(), "3 Wifi");
    EXPECT_EQ(user.shown("Nombre"), "Zeta");

    user.fill("Descripcion Red", "Radio");
    user.menu("Ver", "Seleccionar");
    // Leaving the selection with Esc keeps the unsaved edit and asks nothing.
    user.press("Esc");
    EXPECT_EQ(onScreen(), "3 Radio");
    user.menu("Ver", "Seleccionar");
    // Return takes the first row, number 1. Moving there would lose the edit, hence the question.
    user.press("Return");
    EXPECT_EQ(user.yes(), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(onScreen(), "1 Fibra");

    user.fill("Descripcion Red", "Satélite");
    user.click("Confirmar");
    // Only number 1 has changed: the discarded "Radio" did not reach number 3.
    EXPECT_THAT(other.rows("SELECT [DesTipRed] FROM [INSTALACION] ORDER BY [InsId]"),
                ElementsAre("Satélite", "Wifi", "Cobre y fibra"));
}

TEST_P(Installations, GoingToTheNumberReadsTheInstallationAgain)
{
    user.open([] { tinstalacion(Mode::UPD, 3); });
    user.fill("Descripcion Red", "Radio");
    user.menu("Acciones", "Eliminar");
    // Answering no calls off the deletion and leaves the edit on the screen.
    EXPECT_EQ(user.no(), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(onScreen(), "3 Radio");
    EXPECT_EQ(user.focus(), "Cliente");

    user.fill("Descripcion Red", "Cable");
    // Going back to the number field and leaving it reads number 3 again, so the edit is lost once
    // the user agrees.
    user.press("Shift+Tab Shift+Tab Shift+Tab Shift+Tab");
    EXPECT_EQ(user.yes(), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(onScreen(), "3 Wifi");
    EXPECT_EQ(user.focus(), "Buscar");
}

TEST_P(Installations, ADisplayMovesToOthersButAnInsertStaysNew)
{
    user.open([] { tinstalacion(Mode::DSP, 3); });
    user.menu("Ver", "Seleccionar");
    user.doubleClickCell(2, "Ins Id");
    EXPECT_EQ(onScreen(), "7 Cobre y fibra");
    EXPECT_FALSE(user.canUse("Confirmar"));
    user.press("Esc");

    // The insert starts with company 2, and picking an existing installation must not replace the
    // new one.
    user.open([] { tinstalacion(Mode::INS, 0, 2); });
    user.menu("Ver", "Seleccionar");
    user.press("Return");
    EXPECT_FALSE(user.sees("InsId"));
    EXPECT_EQ(user.shown("Cliente"), "2");
    EXPECT_EQ(user.shown("Descripcion Red"), "");
}

TEST_P(Installations, TheListNarrowsByCompanyProductAndState)
{
    user.menu("Atención al Cliente", "Instalación");
    user.clickCell(0, "Nombre");
    // Number 7 still appears although its product is unknown, with that cell blank. The
    // instalments, not set by SetUp, show as 0.
    EXPECT_THAT(user.rows(), ElementsAre("1|Acme|10/01/26|Router|Fibra|5|0|P", "7|Acme|10/03/26||Cobre y fibra|8|0|F"));
    user.pick("Estado", "Finalizado");
    // The double click lifts the company filter: number 3, which belongs to Zeta, comes back.
    user.doubleClick("Nombre");
    EXPECT_EQ(listed(), "3 7");
    user.pick("Producto", "Antena");
    user.press("F5");
    EXPECT_EQ(listed(), "3");
}

TEST_P(Installations, EachFilterOfThePromptNarrowsItsOwnColumn)
{
    // Numbers and dates act as lower limits: from 5 terminals up, numbers 1 and 7 remain, with 5
    // and 8. The description matches from its start, whatever the case, so "fi" finds "Fibra" but
    // not "Wifi" or "Cobre y fibra".
    const struct {
        const char *filter, *entry, *expected;
    } cases[] = {
        {"Ins Id", "3", "3 7"},     {"Empresa Id", "2", "3"},
        {"Cod Producto", "3", "7"}, {"Fecha Instalacion", "100226", "3 7"},
        {"Desc Red", "fi", "1"},    {"Cantidad Terminal", "5", "1 7"},
        {"Inst Estad", "P", "1"},
    };
    for (const auto& [filter, entry, expected] : cases) {
        // The prompt is opened anew for every case, so that filters do not add up.
        user.open(wvl0070);
        user.fill(filter, entry);
        user.click("Renovar");
        EXPECT_EQ(listed(), expected) << filter;
        user.press("Esc");
    }
}

} // namespace crm
