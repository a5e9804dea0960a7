#pragma once

#include <QString>

#include <optional>

namespace crm {

/// The settings file in the user's configuration folder.
QString defaultSettingsFile();

/// Reads an INI file, by default `defaultSettingsFile()`, into `settings()`. A missing default file means the
/// defaults; a missing file that was named is a mistake.
///
/// A value is the rest of its line as it stands, so connection data and Windows paths need no quotes or escapes.
/// Returns the message for the user when the file cannot be used, and then changes nothing.
[[nodiscard]] std::optional<QString> loadSettings(const QString& path = {});

/// Uses this SQLite file, whatever database the settings name.
void useDatabaseFile(const QString& path);

} // namespace crm
