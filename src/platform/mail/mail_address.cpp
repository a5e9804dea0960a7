#include "platform/mail/mail_address.h"

#include <QRegularExpression>

namespace crm {

bool MailAddress::isValid() const
{
    static const QRegularExpression plain(R"(\A[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9.-]+\z)");
    return plain.match(address).hasMatch();
}

MailAddresses parseAddresses(const QString& list)
{
    static const QRegularExpression entry(R"((?:"(?:[^"\\]|\\.)*+"|[^,;])++)");
    static const QRegularExpression named(R"(\A(.*)<([^<>]*)>\z)");
    static const QRegularExpression quoting(R"(\\(.)|")");

    MailAddresses addresses;
    for (const QRegularExpressionMatch& match : entry.globalMatch(list)) {
        const QString text = match.captured().trimmed();
        if (const auto parts = named.match(text); parts.hasMatch())
            addresses.push_back({parts.captured(1).replace(quoting, "\\1").trimmed(), parts.captured(2).trimmed()});
        else if (!text.isEmpty())
            addresses.push_back({.address = text});
    }
    return addresses;
}

} // namespace crm
