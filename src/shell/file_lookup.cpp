/*
 * Finds a file by name in one folder, ignoring letter case.
 */
#include "shell/file_lookup.h"

#include <QDir>

namespace crm {

QString findFile(const QString& name, const QString& folder)
{
    const QDir directory(folder);
    // An exact match wins, so the folder is listed only when needed.
    if (QFileInfo(directory, name).isFile())
        return directory.absoluteFilePath(name);
    for (const QString& entry : directory.entryList(QDir::Files, QDir::Unsorted)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return directory.absoluteFilePath(entry);
    }
    return {};
}

} // namespace crm
