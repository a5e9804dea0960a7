/*
 * Reads `name=value` lines into a table kept for the whole run, and copies three known names into
 * their globals as well. `savedValue` finds nothing until `restoreSavedValues` has run.
 */
#include "shell/saved_values.h"

#include "shell/file_lookup.h"
#include "shell/globals.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace crm {

namespace {

QHash<QString, QString> savedValues;

void restore(const QString& name, const QString& value)
{
    // A name that occurs twice keeps its last value.
    savedValues.insert(name, value);
    if (name == "vl_mnu_tit")
        vl_mnu_tit = value;
    else if (name == "vl_msgl")
        vl_msgl = value;
    else if (name == "usercancel")
        usercancel = value == "1" || value.toLower() == "true";
}

} // namespace

void restoreSavedValues(const QString& folder)
{
    QFile file(findFile("VL_posky.DAT", folder));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QTextStream lines(&file);
    for (QString line; lines.readLineInto(&line);) {
        // Splits at the first "=", so "Ruta = a=b" stores "a=b" under "ruta". Lines without a name
        // or "=" are skipped.
        if (const qsizetype equals = line.indexOf(u'='); equals > 0)
            restore(line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
}

std::optional<QString> savedValue(const QString& name)
{
    const auto found = savedValues.constFind(name.toLower());
    return found == savedValues.cend() ? std::nullopt : std::optional(*found);
}

} // namespace crm
