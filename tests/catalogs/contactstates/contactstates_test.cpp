/*
 * Adds a contact state, renames it and checks that it cannot be deleted while a contact refers to
 * it.
 */
#include "support/screens/screen_test.h"

namespace crm {

using ContactStates = ScreenTest;
INSTANTIATE_TEST_SUITE_P(, ContactStates, bothEngines(), engineName);

TEST_P(ContactStates, AStateIsAddedAndChangedAndKeptWhileAContactHasIt)
{
    user.menu("Utitlitarios", "Estados");
    // Return saves the state without a name, which is allowed here, and Escape leaves the form
    // that is ready for the next one.
    user.press("Ins Return Esc");
    user.click("Actualizar");
    user.type("Interesado");
    user.press("Return");
    EXPECT_THAT(user.rows(), ElementsAre("1|Interesado"));

    other.run("INSERT INTO [TELEMARKETING] ([EstCod]) VALUES (1)");
    user.click("Eliminar");
    EXPECT_EQ(user.dismiss(), "Eliminación no válida, hay información en Tele Marketing");
}

} // namespace crm
