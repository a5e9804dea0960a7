#include "framework/utilities/files.h"

#include <QFileInfo>

namespace crm {

int VLFileExist(const QString& path)
{
    return QFileInfo(path).isFile() ? 1 : 0;
}

int VLDeleteFile(const QString& path)
{
    return VLFileExist(path) == 1 && QFile::remove(path) ? 1 : 0;
}

} // namespace crm
