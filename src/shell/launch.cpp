/*
 * Opens folders, documents, addresses and programs through the desktop or as processes, and
 * converts numbers to bytes and back. Without the modal flag, Shell starts a program when
 * findProgram finds the name and otherwise hands it to OpenDocument. The modal calls go through
 * runToEnd, which blocks until the program ends.
 */
#include "shell/launch.h"

#include "platform/print_command.h"
#include "shell/dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtEndian>

namespace crm {

namespace {

/// An absolute path cannot be mistaken for an option.
QString absolute(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

/// The program of that name, in the current folder or on the search path; empty when there is none.
QString findProgram(const QString& name)
{
    // A bare name is looked up on the search path only, so a file in the current folder is passed
    // by its full path.
    return QStandardPaths::findExecutable(QFileInfo(name).isFile() ? absolute(name) : name);
}

bool runToEnd(const QString& name, const QStringList& arguments)
{
    constexpr int notStarted = -2;
    const QString program = findProgram(name);
    // execute gives -2 when the program cannot start; any other exit code, even a failure, counts
    // as success.
    return !program.isEmpty() && QProcess::execute(program, arguments) != notStarted;
}

bool openFile(const QString& file)
{
    return QFileInfo::exists(file) && QDesktopServices::openUrl(QUrl::fromLocalFile(absolute(file)));
}

} // namespace

bool ExploreFolder(const QString& folder)
{
    return QFileInfo(folder).isDir() && openFile(folder);
}

bool OpenDocument(const QString& name)
{
    const QUrl address(name);
    const bool isAddress = address.scheme().size() > 1 && !QFileInfo::exists(name); // One letter is a drive.
    return isAddress ? QDesktopServices::openUrl(address) : openFile(name);
}

bool PrintDocument(const QString& file)
{
    return QFileInfo(file).isFile() && sendToPrinter(absolute(file));
}

bool ShellDoc(const QString& file)
{
    if (!QFileInfo::exists(file))
        return false;
    QString program;
    // If the desktop cannot open the file, the user picks a program for it; cancelling gives
    // false.
    return openFile(file) ||
           (vlselfile(program, {.caption = "Abrir con"}) && QProcess::startDetached(program, {absolute(file)}));
}

int Shell(const QString& file, bool modal)
{
    if (modal)
        return runToEnd(file, {}) ? 0 : 1;
    const QString program = findProgram(file);
    return (program.isEmpty() ? OpenDocument(file) : QProcess::startDetached(program, {})) ? 0 : 1;
}

bool VLShellModal(const QString& commandLine)
{
    const QStringList words = QProcess::splitCommand(commandLine);
    return !words.isEmpty() && runToEnd(words.first(), words.mid(1));
}

QByteArray long2str(quint32 number)
{
    QByteArray bytes(sizeof number, '\0');
    // The lowest byte comes first: 258 gives the bytes 2, 1, 0, 0.
    qToLittleEndian(number, bytes.data());
    return bytes;
}

quint32 str2long(const QByteArray& bytes)
{
    // Missing bytes count as zero, and those after the fourth are ignored.
    return qFromLittleEndian<quint32>(bytes.leftJustified(sizeof(quint32), '\0').constData());
}

} // namespace crm
