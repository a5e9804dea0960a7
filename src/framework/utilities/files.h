#pragma once

#include <QString>

namespace crm {

/// 1 when the path names a file (a folder is none), else 0.
int VLFileExist(const QString& path);

/// 1 when the file was there and is now deleted, else 0.
int VLDeleteFile(const QString& path);

} // namespace crm
