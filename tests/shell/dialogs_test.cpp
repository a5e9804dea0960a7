/*
 * Opens real Qt dialogs and plays the user who answers them. A call returns only when its dialog
 * is closed, so the object that will answer has to be created before the call. The choice comes
 * back through reference arguments, which a cancelled dialog resets instead of leaving alone.
 * Copying a file, tested last, involves no dialog.
 */
#include "shell/dialogs.h"

#include "support/file_dialog.h"
#include "support/printers.h"
#include "support/scratch_folder.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>

namespace crm {

TEST(Dialogs, FilesAndFoldersComeBackAsFullPaths)
{
    const ScratchFolder folder;
    const QString here = QDir::currentPath();
    QDir().mkdir("sub");
    const QString contract = folder.write("sub/contrato ñ.txt", "");
    QString selected;
    {
        // The block ends this answer's life before the next one is set up.
        const auto user = answerFileDialog("contrato ñ.txt");
        EXPECT_TRUE(vlselfile(selected, {.folder = "sub", .extensions = "txt"}));
        EXPECT_EQ(selected, contract);
    }
    {
        const auto user = answerFileDialog("nuevo.txt");
        EXPECT_TRUE(vlnewfile(selected, {}));
        EXPECT_EQ(selected, here + "/nuevo.txt");
    }
    const auto user = answerFileDialog("sub");
    EXPECT_TRUE(vlseldir(selected));
    EXPECT_EQ(selected, here + "/sub");
    // Browsing in "sub" must not change the folder that relative names in the rest of the program
    // start from.
    EXPECT_EQ(QDir::currentPath(), here);
}

TEST(Dialogs, CancellingEmptiesTheSelection)
{
    // The folder asked for does not exist, so the dialog is expected to open in the current one.
    const NextDialog<QFileDialog> user([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().path(), QDir::currentPath());
        EXPECT_EQ(dialog.windowTitle(), "Buscar");
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Seleccionar");
        EXPECT_EQ(dialog.selectedNameFilter(), "Archivos (*.txt)");
        dialog.reject();
    });
    QString selected = "anterior.txt";
    EXPECT_FALSE(vlselfile(selected, {"no such folder", "txt", "Buscar", "Seleccionar"}));
    EXPECT_EQ(selected, "");
}

TEST(Dialogs, PicturesArePreviewed)
{
    const ScratchFolder folder;
    QPixmap(800, 400).save("foto.png");
    const NextDialog<QFileDialog> user([](QFileDialog& dialog) {
        // Stands in for the user highlighting a file.
        Q_EMIT dialog.currentChanged("foto.png");
        // 800 by 400 shrinks to 200 by 100, keeping its proportions.
        EXPECT_EQ(dialog.findChild<QLabel*>("preview")->pixmap().size(), QSize(200, 100));
        dialog.reject();
    });
    QString selected;
    vlselpict(selected, {});
}

TEST(Dialogs, ColoursHaveRedInTheLowestByte)
{
    // 0x030201 holds blue 3, green 2 and red 1, the reverse of the usual RGB order. Cancelling
    // gives -1, not the colour passed in.
    for (const auto& [outcome, expected] : {std::pair(QDialog::Accepted, 0x030201), {QDialog::Rejected, -1}}) {
        const NextDialog<QColorDialog> user([result = outcome](QColorDialog& dialog) {
            EXPECT_EQ(dialog.currentColor(), QColor(1, 2, 3));
            // QColorDialog declares done() as protected; through the base class it is public and
            // still runs the override.
            static_cast<QDialog&>(dialog).done(result);
        });
        int colour = 0;
        vlselcolor(colour, 0x030201);
        EXPECT_EQ(colour, expected);
    }
}

TEST(Dialogs, FontsComeBackInThreeParts)
{
    const NextDialog<QFontDialog> user([](QFontDialog& dialog) {
        dialog.setCurrentFont(QFont("Liberation Mono", 14, QFont::Bold));
        dialog.accept();
    });
    QString name, style;
    int size = 0;
    EXPECT_TRUE(vlselfont(name, size, style));
    EXPECT_EQ(QString("%1,%2,%3").arg(name).arg(size).arg(style), "Liberation Mono,14,B");
}

TEST(CopyFile, OverwritesButNeverLosesTheTarget)
{
    const ScratchFolder folder;
    folder.write("a", "new");
    folder.write("b", "old text");
    EXPECT_FALSE(vlcopyfile("missing", "b"));
    EXPECT_TRUE(vlcopyfile("b", "b"));
    // One reading covers both calls above: neither a missing source nor a copy onto itself may
    // empty the target.
    EXPECT_EQ(folder.read("b"), "old text");
    EXPECT_TRUE(vlcopyfile("a", "b"));
    EXPECT_EQ(folder.read("b"), "new");
}

} // namespace crm
