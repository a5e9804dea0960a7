#pragma once

#include <QString>

namespace crm {

/// What is stored for a password, the empty one included: the version letter "A", then in Base64 a 12-byte random salt
/// and 24 bytes of PBKDF2-HMAC-SHA256 (600,000 rounds) of its UTF-8 form. Always 49 characters.
///
/// Slow on purpose, and different at each call. Throws `std::runtime_error` rather than give a weak result.
QString hashPassword(const QString& password);

/// Whether `stored`, trailing blanks aside, was made from this password.
bool passwordMatches(const QString& password, const QString& stored);

} // namespace crm
