/*
 * Tests the ways of starting programs by name: the tree built from a menu table, the launcher that
 * shows no window of its own, and the developer pad. The fixture registers two small programs and
 * writes a table that names them, together with entries that lead nowhere or back to the start.
 * The first test stands apart and checks the real main menu against the registered names.
 */
#include "app/launchers/developer_pad.h"
#include "app/launchers/invisible_launcher.h"
#include "app/launchers/menu_table.h"
#include "app/launchers/programs.h"
#include "app/launchers/tree_launcher.h"
#include "app/main_window/main_menu.h"
#include "shell/globals.h"
#include "support/scratch_folder.h"
#include "support/screens/screen_test.h"

#include <QScopedValueRollback>

namespace crm {

namespace {

class Panel final : public VLForm {
public:
    Panel() : VLForm({.caption = "Panel"}) {}
};

class Launchers : public testing::Test {
protected:
    Launchers()
    {
        // Registered in lower case, though the table and the tests name them in upper case, so the
        // lookup must ignore case. One shows its screen and returns, the other stays in a modal
        // loop until it is closed.
        programs()["wpanel"] = showScreen<Panel>;
        programs()["tmodal"] = [] { Panel().runModal(); };
        // Each row puts a member into a group. MCAT holds MROOT, which holds MCAT, so a reader
        // that followed every group would never end. RFALTA names no registered program, and the
        // blanks around Catálogos have to be trimmed.
        folder.write("menu.DBM", "vl_gr_name,vl_gr_type,vl_title,vl_gr_mmbr\n"
                                 "_MAIN,MN,MENU MANAGER,MROOT\n"
                                 "MROOT,MN, Catálogos ,MCAT\n"
                                 "MCAT,WP,Panel,WPANEL\n"
                                 "MCAT,TR,Ficha,TMODAL\n"
                                 "MCAT,MN,Volver,MROOT\n"
                                 "MROOT,RP,Listado,RFALTA\n"
                                 "MROOT,PR,Cierre,PCIERRE\n"
                                 "MROOT,PR,Intérprete,VL_INTEW\n"
                                 "MROOT,PR,Índices,INDICES\n");
    }

    ScratchFolder folder;
    // Puts the language back after a test that changes it.
    QScopedValueRollback<QString> language{vl_msgl};
};

} // namespace

TEST_F(Launchers, EveryScreenOfTheMainMenuHasAName)
{
    for (const MainMenuPad& pad : bmenubar()) {
        for (const MainMenuBar& bar : pad.bars) {
            const auto isIt = [&](const auto& named) {
                // Gives null when the entry holds anything but a plain function, such as a lambda,
                // so a menu program must be registered as the bare function to be found.
                const auto* program = named.second.template target<void (*)()>();
                return program && *program == bar.entryProgram;
            };
            EXPECT_TRUE(!bar.entryProgram || std::ranges::any_of(programs(), isIt)) << bar.caption.toStdString();
        }
    }
}

TEST_F(Launchers, AMenuTableThatRefersToItselfEnds)
{
    vl_msgl = "ita";
    const MenuNode root = readMenuTable("menu.DBM").value();
    // The title of the root follows the language in vl_msgl and not the table, which says MENU
    // MANAGER.
    EXPECT_EQ(root.title, "Menu principale");
    EXPECT_EQ(root.entries.at(0).title, "Catálogos");
    // Third in MCAT is Volver, which leads back to MROOT. It is kept as an entry but not opened up
    // again.
    EXPECT_THAT(root.entries.at(0).entries.at(2).entries, IsEmpty());
    EXPECT_FALSE(readMenuTable(folder.write("other.DBM", "a,b\n1,2\n")));
}

TEST_F(Launchers, TheTreeRunsProgramsAndItsClosingEndsTheApplication)
{
    User user([] { vl_vmenu("menu"); });
    // Starting on Catálogos, Down reaches Listado, whose program is missing. Then Up and Return
    // open Catálogos, and Down lands on its first entry, Panel.
    user.press("Down Return");
    EXPECT_EQ(user.dismiss(), "No existe el programa \"RFALTA\"");
    user.press("Up Return Down");
    user.press("Return");
    EXPECT_EQ(user.screen(), "Panel");

    // Goes back from Panel to the tree and closes that. The application ends although Panel was
    // still open.
    user.press("Ctrl+Tab Esc");
    EXPECT_TRUE(workspace().isShutDown());
}

TEST_F(Launchers, TheInvisibleOneEndsWithItsProgram)
{
    for (const char* program : {"WPANEL", "TMODAL"}) {
        User user([program] { launchAlone(program); });
        // Were the launcher itself a window to switch to, Panel would no longer be in front after
        // this.
        user.press("Ctrl+Tab");
        EXPECT_EQ(user.screen(), "Panel");
        user.press("Esc");
        EXPECT_TRUE(workspace().isShutDown()) << program;
    }
    // With no program to wait for, the launcher has to say so and end at once.
    User user([] { launchAlone(""); });
    EXPECT_NE(user.dismiss(), User::nothing);
    EXPECT_TRUE(workspace().isShutDown());
}

TEST_F(Launchers, TheDeveloperPadStaysUntilTheDefaultMenuIsRestored)
{
    // Build runs the program named in vlcmp, so here it brings up Panel.
    const QScopedValueRollback<QString> builder(vlcmp, "wpanel");
    User user;
    EXPECT_EQ(UseInterpreter(), 0);
    vlfxutil("other");
    vlfxutil("windows");
    EXPECT_EQ(UseInterpreter(), 6);
    EXPECT_THAT(user.menuEntries("Velmora"), ElementsAre("Build", "Export", "", "Default Menu", "DDE Server"));

    user.menu("Velmora", "Build");
    EXPECT_EQ(user.screen(), "Panel");
    EXPECT_EQ(UseInterpreter(), 1);
    user.menu("Velmora", "Default Menu");
    EXPECT_EQ(UseInterpreter(), 0);
}

} // namespace crm
