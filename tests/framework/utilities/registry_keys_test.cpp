/*
 * Holds registry access to its rules: a path is split into root, key and name, a written value is
 * found again in another letter case, and a path that cannot be split is reported in a dialog.
 * Failures reach the caller as 0 from a write and as an empty text from a read.
 */
#include "framework/utilities/registry_keys.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QMessageBox>

namespace crm {

TEST(RegistryKeys, AValueIsFoundAgainWhateverTheLetterCase)
{
    EXPECT_EQ(SplitKey(R"( hkey_current_user\Software\Key\Name )"),
              (RegistryPath{RegistryRoot::CurrentUser, R"(Software\Key)", "Name"}));
    EXPECT_EQ(VlSetReg(R"(HKEY_CURRENT_USER\Software\Key\Año)", "@uno, dos  "), 1);
    EXPECT_EQ(ReadRegKey(R"(HKEY_CURRENT_USER\SOFTWARE\KEY\AÑO)"), "@uno, dos");
    EXPECT_EQ(VlGetReg(R"(HKEY_USERS\Software\Key\Año)"), "");
    EXPECT_EQ(VlGetReg(R"(HKEY_CURRENT_USER\Software\Key/Año)"), "");
    // The text is cut at the null character, so "b" is dropped, while the blank before it stays.
    EXPECT_EQ(VlTrimEOS(QString("a ") + QChar::Null + "b"), "a ");
}

TEST(RegistryKeys, ARefusedPathIsReportedAndNothingIsWritten)
{
    // These lack a key between root and name, name an unknown root, or are empty.
    for (const char* path : {R"(HKEY_CURRENT_USER\Name)", R"(HKEY_OTHER\Key\Name)", ""}) {
        const NextDialog<QMessageBox> warning([](QMessageBox& box) {
            EXPECT_EQ(box.text(), "VLGetReg - Invalid registry key");
            box.accept();
        });
        EXPECT_EQ(WriteRegKey(path, "x"), 0);
    }
}

TEST(RegistryKeys, AFailedWriteAnswersZero)
{
    const ScratchFolder folder;
    const QByteArray settingsFolder = qgetenv("XDG_CONFIG_HOME");
    // A plain file stands where the settings folder should be, so nothing can be created below it.
    // The old value is put back for later tests.
    qputenv("XDG_CONFIG_HOME", folder.write("a file, not a folder", "").toLocal8Bit());
    EXPECT_EQ(WriteRegKey(R"(HKEY_CURRENT_USER\Key\Name)", "x"), 0);
    EXPECT_EQ(ReadRegKey(R"(HKEY_CURRENT_USER\Key\Name)"), "");
    qputenv("XDG_CONFIG_HOME", settingsFolder);
}

} // namespace crm
