#pragma once

#include <QString>

namespace crm {

/// One built-in text in each of the four languages.
struct Translations {
    const char* spanish;
    const char* portuguese;
    const char* italian;
    const char* english;

    /// The text for "spa", "por" or "ita", whatever the code's case; English for any other code.
    QString in(const QString& language) const
    {
        const QString code = language.trimmed().toLower();
        return code == "spa" ? spanish : code == "por" ? portuguese : code == "ita" ? italian : english;
    }
};

} // namespace crm
