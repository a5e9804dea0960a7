/*
 * Opens the help file in the configured viewer, at a topic or at its start, without waiting for
 * the viewer to close.
 */
#include "shell/help.h"

#include "shell/file_lookup.h"
#include "shell/messages.h"
#include "shell/settings.h"

#include <QFileInfo>
#include <QProcess>

namespace crm {

namespace {

constexpr auto helpFileName = "APPHLP.CHM";

void openViewer(const QStringList& options)
{
    const QString file = findFile(helpFileName);
    if (file.isEmpty())
        vl_msgw(QString("No se encontró el archivo de ayuda %1").arg(helpFileName));
    else if (!QProcess::startDetached(settings().helpViewer, options + QStringList{file}))
        vl_msgw("No se pudo abrir el visor de ayuda " + settings().helpViewer);
}

} // namespace

void showHelp(int topic)
{
    // The viewer hh takes the topic after -mapid, others after -c; topic 12 gives "-mapid 12" and
    // then the file.
    const bool windowsViewer = QFileInfo(settings().helpViewer).baseName().toLower() == "hh";
    openViewer({windowsViewer ? "-mapid" : "-c", QString::number(topic)});
}

void showHelpContents()
{
    openViewer({});
}

} // namespace crm
