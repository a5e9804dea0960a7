/*
 * Turns an INI file into the run's `Settings` in three steps: `readEntries` parses lines into
 * "section/key" entries, `settingsFrom` checks them and fills a fresh object, and `loadSettings`
 * installs it. Trouble in the first two is thrown as `Malformed`, which `loadSettings` turns into
 * the user's message. `useDatabaseFile` overrides the database afterwards, so it must follow
 * `loadSettings`.
 */
#include "shell/settings_file.h"

#include "shell/settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>

#include <map>

namespace crm {

namespace {

using Engine = ConnectionOptions::Engine;

/// What is wrong with a file. It never quotes a value, which may be a password.
struct Malformed {
    QString reason;
};

/// Values by "section/key".
using Entries = std::map<QString, QString>;

QString decoded(const QByteArray& bytes)
{
    // A byte order mark decides the encoding, and without one UTF-8 is tried. Bytes that are not
    // valid there are read as Latin-1, which has a character for each byte and so can't fail.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8));
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

QString unquoted(const QString& value)
{
    // Needs two characters, so that a lone quote is not taken for both the opening and the closing
    // one.
    const bool quoted = value.size() > 1 && value.startsWith(u'"') && value.endsWith(u'"');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

Entries readEntries(const QString& path, bool named)
{
    QFile file(path);
    // A mistyped name would otherwise open another database without a word.
    if (!file.exists() && named)
        throw Malformed{"no existe."};
    // No entries at all leave each setting at its default.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Malformed{"no se puede leer: " + file.errorString()};

    Entries entries;
    QString section;
    int number = 0;
    for (const QString& text : decoded(file.readAll()).split(u'\n')) {
        // Trimming also removes the CR of files with CR LF line ends.
        const QString line = text.trimmed();
        // Only the first "=" separates, as connection data contains more of them. Under
        // "[Database]", the line "Connection = A=1;B=2" gives "database/connection" the value
        // "A=1;B=2".
        const qsizetype equals = line.indexOf(u'=');
        // Counted before blank lines and comments are skipped, so the message gives the number an
        // editor shows.
        ++number;
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2).trimmed();
        else if (equals > 0)
            entries[(section + u'/' + line.left(equals).trimmed()).toLower()] =
                unquoted(line.mid(equals + 1).trimmed());
        else
            throw Malformed{QString("la línea %1 no tiene la forma clave=valor.").arg(number)};
    }
    return entries;
}

// Without an explicit engine, a driver or connection entry implies ODBC, and anything else SQLite.
Engine engineOf(const Entries& entries)
{
    const auto named = entries.find("database/engine");
    if (named == entries.end())
        return entries.contains("database/driver") || entries.contains("database/connection") ? Engine::Odbc
                                                                                              : Engine::Sqlite;
    const QString name = named->second.toLower();
    if (name != "sqlite" && name != "odbc")
        throw Malformed{"el valor de database/engine debe ser sqlite u odbc."};
    return name == "odbc" ? Engine::Odbc : Engine::Sqlite;
}

Settings settingsFrom(Entries entries)
{
    // Starts from the defaults rather than the current settings, so a key the file leaves out goes
    // back to its default.
    Settings result;
    result.database.engine = engineOf(entries);
    // Already used, and not in the table below, where it would be refused as unknown.
    entries.erase("database/engine");

    // Keys must be in lower case here, because `readEntries` lowers them. A new setting needs a
    // line in this table to be accepted.
    const std::map<QString, QString*> texts = {
        {"database/file", &result.database.file},
        {"database/driver", &result.database.driver},
        {"database/connection", &result.database.connectionData},
        {"pictures/folder", &result.pictureFolder},
        {"pictures/background", &result.backgroundPicture},
        {"help/viewer", &result.helpViewer},
        {"encryption/server_key", &result.encryptionServerKey},
    };
    for (const auto& [key, value] : entries) {
        // A misspelt key would otherwise send the day's work to another database.
        if (!texts.contains(key))
            throw Malformed{QString("la clave %1 no existe.").arg(key)};
        *texts.at(key) = value;
    }
    return result;
}

} // namespace

QString defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/CRM_Talvenor/settings.ini";
}

std::optional<QString> loadSettings(const QString& path)
{
    const QFileInfo file(path.isEmpty() ? defaultSettingsFile() : path);
    try {
        // The assignment happens only after reading and checking have both succeeded, which is
        // what keeps the old settings on failure.
        settings() = settingsFrom(readEntries(file.filePath(), !path.isEmpty()));
    } catch (const Malformed& malformed) {
        return QString("Archivo de configuración %1: %2")
            .arg(QDir::toNativeSeparators(file.filePath()), malformed.reason);
    }
    // A relative database path counts from the settings file's folder, not the working directory:
    // "datos.db" beside "/cfg/settings.ini" becomes "/cfg/datos.db". An absolute path stays as it
    // is.
    if (QString& database = settings().database.file; !database.isEmpty())
        database = file.dir().absoluteFilePath(database);
    return std::nullopt;
}

void useDatabaseFile(const QString& path)
{
    // Replaces the whole group, so no driver or connection data from the file remains.
    settings().database = {.engine = Engine::Sqlite, .file = QFileInfo(path).absoluteFilePath()};
}

} // namespace crm
