#pragma once

#include <QString>

namespace crm {

/// The source with every occurrence of `sought` replaced, minding letter case. The empty text occurs nowhere.
inline QString StrReplace(QString source, const QString& sought, const QString& replacement)
{
    return sought.isEmpty() ? source : source.replace(sought, replacement);
}

} // namespace crm
