#pragma once

#include <QString>

#include <vector>

namespace crm {

/// A sender or a recipient.
struct MailAddress {
    QString name;
    QString address;

    /// Whether the address is one that can be put in a header or a command as it stands.
    bool isValid() const;
};

using MailAddresses = std::vector<MailAddress>;

/// Splits a list like `ana@example.com; "Pérez, Luis" <luis@example.com>` at its commas and semicolons.
MailAddresses parseAddresses(const QString& list);

} // namespace crm
