#pragma once

#include "platform/database/connection_options.h"

#include <QString>

namespace crm {

/// The installation's settings, with their defaults.
struct Settings {
    QString pictureFolder;
    QString backgroundPicture = R"(C:\TALVENOR\CRM_Talvenor\Fondo\CRM_FONDO.JPG)";
    QString helpViewer = "xchm";
    QString encryptionServerKey;
    ConnectionOptions database;
};

/// The settings of this run.
Settings& settings();

} // namespace crm
