#include "platform/registry/registry.h"

#include <QOperatingSystemVersion>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <array>

namespace crm {

namespace {

constexpr bool hasSystemRegistry = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;

QString keyName(const RegistryPath& path)
{
    return registryRootName(path.root) + '\\' + path.subKey;
}

QSettings openStore(const RegistryPath& path)
{
    if (hasSystemRegistry)
        return QSettings(keyName(path), QSettings::NativeFormat);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QSettings(folder + "/CRM_Talvenor/registry.ini", QSettings::IniFormat);
}

QString entryName(const RegistryPath& path)
{
    if (hasSystemRegistry)
        return path.valueName.isEmpty() ? "Default" : path.valueName;
    // Escaped, since QSettings would take a slash in a name for a separator.
    return QString::fromLatin1(QUrl::toPercentEncoding((keyName(path) + '\\' + path.valueName).toCaseFolded(), "\\ "));
}

} // namespace

QString registryRootName(RegistryRoot root)
{
    constexpr std::array names{"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};
    return names.at(static_cast<std::size_t>(root));
}

QString readRegistryText(const RegistryPath& path)
{
    const QVariant value = openStore(path).value(entryName(path));
    return value.typeId() == QMetaType::QByteArray ? QString() : value.toString();
}

bool writeRegistryText(const RegistryPath& path, const QString& text)
{
    QSettings store = openStore(path);
    if (!store.isWritable())
        return false;
    store.setValue(entryName(path), text);
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace crm
