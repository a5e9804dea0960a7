/*
 * Maintains sectors, departments and cities from their menu entries, checking which fields must be
 * filled and which references must exist. Each test starts from empty tables, so the first row
 * saved has key 1, and another user adds the rows that then stand in the way of a deletion.
 */
#include "support/screens/screen_test.h"

namespace crm {

using Geography = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, Geography, bothEngines(), engineName);

TEST_P(Geography, ASectorIsAddedAndChangedAndKeptWhileACompanyHasIt)
{
    user.menu("Utitlitarios", "Rubros");
    user.click("Agregar");
    user.type("Ferretería");
    // Return saves and offers a new entry, so Escape is needed to get back to the list.
    user.press("Return Esc");
    user.click("Actualizar");
    user.type("Farmacia");
    user.press("Return");
    EXPECT_THAT(user.rows(), ElementsAre("1|Farmacia"));

    other.run("INSERT INTO [EMPRESA] ([RubroId]) VALUES (1)");
    user.click("Eliminar");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Empresa");
    EXPECT_THAT(user.rows(), ElementsAre("1|Farmacia"));
}

TEST_P(Geography, ADepartmentNeedsANameAndIsKeptWhileACityLiesInIt)
{
    user.menu("Utitlitarios", "Depart Localidad");
    user.press("Ins Return");
    EXPECT_EQ(user.dismiss(), "No puede ser Nulo");
    user.type("Central");
    user.press("Return Esc");
    EXPECT_THAT(user.rows(), ElementsAre("1|Central"));

    other.run("INSERT INTO [CIUDAD] ([DeparCod]) VALUES (1)");
    user.press("Del");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Ciudad");
}

TEST_P(Geography, ACityNeedsANameAndADepartment)
{
    user.menu("Utitlitarios", "Ciudad");
    user.press("Ins Return");
    EXPECT_EQ(user.dismiss(), "No puede ser nulo");
    user.type("Luque");
    user.press("Return Return");
    // There is no department to choose yet, so the city is refused although it has a name.
    EXPECT_EQ(user.dismiss(), R"(No existe "Departamento"..)");
    user.press("Esc");

    other.run("INSERT INTO [DEPARTATLOCALIDAD] ([DeparDes]) VALUES ('Itapúa'), ('Central')");
    user.press("Ins");
    user.type("Luque");
    user.press("Return Return Esc");
    // Central was added second but is the one preselected, ahead of Itapúa, as the box goes by
    // name and not by key. The city gets key 1 because the earlier attempt saved nothing.
    EXPECT_THAT(user.rows(), ElementsAre("1|Luque|Central"));
}

} // namespace crm
