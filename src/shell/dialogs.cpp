/*
 * Shows Qt's file, folder, colour and font dialogs over the active window, and copies files. The
 * four file and folder functions each build a QFileDialog, set what is special to them, and leave
 * the common settings, the run and the result to choose. addPreview must run before choose, since
 * it swaps the native dialog for Qt's own.
 */
#include "shell/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QSaveFile>

namespace crm {

namespace {

QStringList nameFilters(const QString& extensions)
{
    // Forms such as "txt,doc" and "*.txt;*.doc" both give the filter "*.txt *.doc". It is put
    // first because the dialog starts with the first filter.
    const QStringList endings = extensions.split(QRegularExpression("[,;*. ]"), Qt::SkipEmptyParts);
    QStringList filters = {"Todos los archivos (*)"};
    if (!endings.isEmpty())
        filters.prepend("Archivos (*." + endings.join(" *.") + ")");
    return filters;
}

bool choose(QString& selected, QFileDialog& dialog, QFileDialog::FileMode mode, const FileDialogOptions& options)
{
    dialog.setFileMode(mode);
    dialog.setDirectory(QFileInfo(options.folder).isDir() ? options.folder : QDir::currentPath());
    if (mode != QFileDialog::Directory)
        dialog.setNameFilters(nameFilters(options.extensions));
    if (!options.caption.isEmpty())
        dialog.setWindowTitle(options.caption);
    if (!options.buttonCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, options.buttonCaption);
    selected = dialog.exec() == QDialog::Accepted ? QDir::toNativeSeparators(dialog.selectedFiles().value(0)) : "";
    return !selected.isEmpty();
}

void addPreview(QFileDialog& dialog)
{
    constexpr QSize previewSize(200, 200);
    // A native dialog has no Qt layout that could hold the label, so this option has to be set
    // before layout() is asked for.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* preview = new QLabel(&dialog);
    preview->setObjectName("preview");
    preview->setAccessibleName("Vista previa");
    preview->setAlignment(Qt::AlignCenter);
    preview->setMinimumSize(previewSize);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [=](const QString& path) {
        QImageReader reader(path);
        // Bounding the picture by the preview size shrinks large ones and never enlarges small
        // ones: 800 by 600 becomes 200 by 150, 100 by 50 stays.
        reader.setScaledSize(reader.size().scaled(reader.size().boundedTo(previewSize), Qt::KeepAspectRatio));
        preview->setPixmap(QPixmap::fromImageReader(&reader));
    });
}

} // namespace

bool vlselfile(QString& selected, const FileDialogOptions& options)
{
    QFileDialog dialog(QApplication::activeWindow());
    return choose(selected, dialog, QFileDialog::ExistingFile, options);
}

bool vlnewfile(QString& selected, const FileDialogOptions& options)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return choose(selected, dialog, QFileDialog::AnyFile, options);
}

bool vlselpict(QString& selected, const FileDialogOptions& options)
{
    FileDialogOptions pictures = options;
    if (pictures.extensions.isEmpty())
        pictures.extensions = QImageReader::supportedImageFormats().join(',');
    QFileDialog dialog(QApplication::activeWindow());
    addPreview(dialog);
    return choose(selected, dialog, QFileDialog::ExistingFile, pictures);
}

bool vlseldir(QString& selected, const QString& defaultFolder, const QString& caption)
{
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return choose(selected, dialog, QFileDialog::Directory, {.folder = defaultFolder, .caption = caption});
}

bool vlselcolor(int& selected, int defaultColour)
{
    // Red is the lowest byte: 33023 is red 255, green 128, blue 0. The -1 of a cancelled choice,
    // passed back as the default, starts at white.
    const QColor start(defaultColour & 0xff, defaultColour >> 8 & 0xff, defaultColour >> 16 & 0xff);
    const QColor colour = QColorDialog::getColor(start, QApplication::activeWindow());
    selected = colour.isValid() ? colour.red() | colour.green() << 8 | colour.blue() << 16 : -1;
    return colour.isValid();
}

bool vlselfont(QString& name, int& size, QString& style)
{
    // A size of 0 or less is passed as -1, which lets Qt use its default size.
    const QFont start(name, size > 0 ? size : -1, style.contains(u'B') ? QFont::Bold : QFont::Normal,
                      style.contains(u'I'));
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, start, QApplication::activeWindow());
    name = chosen ? font.family() : QString();
    if (chosen) {
        size = font.pointSize();
        style = font.bold() ? (font.italic() ? "BI" : "B") : (font.italic() ? "I" : "N");
    }
    return chosen;
}

bool vlcopyfile(const QString& source, const QString& target)
{
    constexpr qint64 blockSize = 1 << 20;
    QFile from(source);
    QSaveFile to(target);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
        return false;
    // Write results are not tested here because QSaveFile remembers an error and commit then
    // fails. Until commit succeeds the data sits apart from the target, which stays untouched; a
    // read error ends the loop and skips commit.
    while (!from.atEnd() && from.error() == QFile::NoError)
        to.write(from.read(blockSize));
    return from.error() == QFile::NoError && to.commit();
}

} // namespace crm
