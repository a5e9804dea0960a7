/*
 * Checks that the main menu survives keys and clicks that only other screens use, and that it can
 * be left in two ways.
 */
#include "platform/ui/application_frame.h"
#include "support/screens/screen_test.h"

namespace crm {

TEST(MainWindow, ShowsTheMainMenuAndIgnoresWhatItHasNoUseFor)
{
    User user;
    EXPECT_THAT(user.menuEntries(),
                ElementsAre("TeleMarketing", "Atención al Cliente", "Administración", "Utitlitarios", "Salir"));
    user.menu("Administración", "Facturas");
    user.press("F5 F7 F8 Ctrl+End Tab Shift+Tab Return Ins");
    user.click("Pegar");
    EXPECT_EQ(user.screen(), "Menu Principal");

    user.press("F1");
    EXPECT_TRUE(user.status().contains("APPHLP.CHM"));
}

TEST(MainWindow, EndsTheApplicationByMenuOrEsc)
{
    for (const bool byMenu : {true, false}) {
        // A fresh user for each way, since the first one has already ended the application.
        User user;
        byMenu ? user.menu("Salir", "Cerrar Aplicación") : user.press("Esc");
        EXPECT_FALSE(workspace().frame().isVisible());
    }
}

} // namespace crm
