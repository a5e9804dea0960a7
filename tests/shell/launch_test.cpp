/*
 * Starts programs and documents and checks what reaches them. Small scripts in a scratch folder
 * write their number of arguments and the first one to "out", which the tests then read. Shell
 * returns 0 when the program was started and 1 when not; the other calls return a bool.
 */
#include "shell/launch.h"

#include "support/file_dialog.h"
#include "support/scratch_folder.h"

namespace crm {

TEST(Launch, AMissingFileIsAFailure)
{
    EXPECT_EQ(Shell("no-such-program"), 1);
    EXPECT_EQ(Shell("no-such-program", true), 1);
    EXPECT_EQ(Shell("true missing.txt", true), 1);
    EXPECT_FALSE(VLShellModal(""));
    EXPECT_FALSE(PrintDocument("missing.txt"));
}

TEST(Launch, ModalProgramsAreWaitedFor)
{
    const ScratchFolder folder;
    folder.writeScript("my tool", "sleep 0.05; echo \"$#:$1\" > out; exit 3");
    // The script exits with 3, yet the result is 0: it tells only that the program ran.
    EXPECT_EQ(Shell("my tool", true), 0);
    EXPECT_EQ(folder.read("out"), "0:\n");
    // No shell reads this line, so the semicolon and $HOME arrive as plain text.
    EXPECT_TRUE(VLShellModal(R"("my tool" "a b;$HOME" c)"));
    EXPECT_EQ(folder.read("out"), "2:a b;$HOME\n");
}

TEST(Launch, AFileNameIsOneArgument)
{
    const ScratchFolder folder;
    const QString name = "-n a;$(b).txt";
    const QByteArray expected = "1:" + folder.write(name, "").toUtf8() + '\n';
    const QString program = folder.writeScript("lp", "echo \"$#:$1\" > out");

    const QByteArray searchPath = qgetenv("PATH");
    // With only this folder on the path, the script is found in place of the system's lp.
    qputenv("PATH", QDir::currentPath().toUtf8());
    EXPECT_TRUE(PrintDocument(name));
    qputenv("PATH", searchPath);
    EXPECT_EQ(folder.read("out"), expected);

    // Without a display the desktop has no program for anything, so the user is asked.
    folder.write("out", "");
    const auto user = answerFileDialog(program);
    EXPECT_TRUE(ShellDoc(name));
    // ShellDoc does not wait for the program, so the output is polled for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return folder.read("out") == expected; }));
}

TEST(Launch, NumbersAreStoredLowByteFirst)
{
    EXPECT_EQ(long2str(0x010203ff), "\xff\x03\x02\x01");
    // Missing high bytes count as zero.
    EXPECT_EQ(str2long("\xff\x03"), 0x03ffu);
}

} // namespace crm
