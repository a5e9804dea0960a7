#pragma once

#include <QString>

namespace crm {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

/// Where one value of the registry lives. Names ignore letter case; the empty name is the key's default value.
///
/// On Windows this is the system's registry; elsewhere, a file among the user's settings.
struct RegistryPath {
    RegistryRoot root = RegistryRoot::CurrentUser;
    QString subKey;
    QString valueName;

    bool operator==(const RegistryPath&) const = default;
};

/// The root as a path spells it, such as "HKEY_CURRENT_USER".
QString registryRootName(RegistryRoot root);

/// The value as text; empty when it is missing or holds raw bytes.
QString readRegistryText(const RegistryPath& path);

/// Stores a text, creating its key. False when it could not be stored.
bool writeRegistryText(const RegistryPath& path, const QString& text);

} // namespace crm
