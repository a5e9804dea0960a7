#pragma once

#include <QByteArray>

namespace crm {

/// Bytes fit for a key or a salt. Throws `std::runtime_error` when the system has none to give.
QByteArray randomBytes(int count);

/// The bytes as OpenSSL reads them.
inline const unsigned char* bytesIn(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

/// The bytes as OpenSSL writes them.
inline unsigned char* bytesOut(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

} // namespace crm
