/*
 * Turns a password and a salt into the text to store, and checks a password by doing the same
 * again with the salt read back from that text. Both public functions go through `storedForm`, so
 * a change to its constants or layout makes passwords already stored stop matching.
 */
#include "platform/crypto/password_hash.h"

#include "platform/crypto/bytes.h"
#include "platform/value.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace crm {

namespace {

constexpr char version = 'A';
constexpr int saltSize = 12;
constexpr int hashSize = 24;
constexpr int rounds = 600'000;

QByteArray storedForm(const QString& password, const QByteArray& salt)
{
    const QByteArray secret = password.toUtf8();
    QByteArray hash(hashSize, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.constData(), static_cast<int>(secret.size()), bytesIn(salt), saltSize, rounds,
                          EVP_sha256(), hashSize, bytesOut(hash)) != 1)
        throw std::runtime_error("The password could not be hashed.");
    return version + (salt + hash).toBase64();
}

} // namespace

QString hashPassword(const QString& password)
{
    return QString::fromLatin1(storedForm(password, randomBytes(saltSize)));
}

bool passwordMatches(const QString& password, const QString& stored)
{
    const QByteArray actual = withoutTrailingBlanks(stored).toLatin1();
    const QByteArray saltAndHash = QByteArray::fromBase64(actual.mid(1));
    // This comes before `first`, which needs at least 12 bytes to take.
    if (saltAndHash.size() != saltSize + hashSize)
        return false;
    const QByteArray expected = storedForm(password, saltAndHash.first(saltSize));
    // Comparing the whole text also checks the version letter, which the decoding skipped. The
    // sizes must agree first, since `CRYPTO_memcmp` reads that many bytes from both sides.
    return actual.size() == expected.size() && CRYPTO_memcmp(actual.data(), expected.data(), expected.size()) == 0;
}

} // namespace crm
