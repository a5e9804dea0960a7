/*
 * Checks what the shell does with files that may be absent, by laying them out in a scratch
 * current folder and looking at the globals, the status text or the files that result.
 */
#include "shell/help.h"
#include "shell/messages.h"
#include "shell/saved_values.h"
#include "shell/settings.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace crm {

TEST(SavedValues, GoToTheirGlobalsOrAreKept)
{
    const ScratchFolder folder;
    folder.write("vl_posky.dat", "VL_MSGL = por\r\nnothing here\nFiltro=a=ñ\n");
    restoreSavedValues();
    // Reads the restored global and puts "spa" back in one step, for the tests that follow.
    EXPECT_EQ(std::exchange(vl_msgl, "spa"), "por");
    // Names match in any case, and only the first "=" separates, so "Filtro=a=ñ" gives "a=ñ".
    EXPECT_EQ(savedValue("filtro"), "a=ñ");
    EXPECT_FALSE(savedValue("nothing here"));
}

TEST(Help, OpensTheViewerAtTheTopicOrSaysWhatIsMissing)
{
    const ScratchFolder folder;
    const Settings before = settings();
    settings().helpViewer = "./viewer";
    QString status;
    messageHost().showStatus = [&](const QString& text) { status = text; };

    showHelp(11);
    EXPECT_TRUE(status.contains("APPHLP.CHM"));
    folder.write("apphlp.chm", "");
    showHelpContents();
    EXPECT_TRUE(status.contains("visor"));
    // The script leaves a file named after its arguments, the third one without its folder.
    folder.writeScript("viewer", "touch \"opened $1 $2 ${3##*/}\"\n");
    showHelp(11);
    EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists("opened -c 11 apphlp.chm"); }));

    // The handler refers to the local status, so it must go before that does.
    messageHost() = {};
    settings() = before;
}

} // namespace crm
