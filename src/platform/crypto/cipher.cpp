#include "platform/crypto/cipher.h"

#include "platform/crypto/bytes.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <utility>

namespace crm {

namespace {

constexpr int keySize = Cipher::keyDigits / 2;

} // namespace

bool Cipher::isKey(const QString& text)
{
    return text.size() == keyDigits && bytesFromHex(text);
}

QString Cipher::newKey()
{
    return QString::fromLatin1(randomBytes(keySize).toHex().toUpper());
}

std::optional<Cipher> Cipher::withKeys(const QString& serverKey, const QString& key)
{
    if (!isKey(serverKey) || !isKey(key))
        return {};
    QByteArray derived(keySize + blockSize, '\0');
    if (!HMAC(EVP_sha256(), bytesIn(*bytesFromHex(serverKey)), keySize, bytesIn(*bytesFromHex(key)), keySize,
              bytesOut(derived), nullptr))
        return {};
    return Cipher(derived);
}

std::optional<QByteArray> Cipher::run(const QByteArray& blocks, Direction direction) const
{
    if (blocks.size() % blockSize != 0 || !std::in_range<int>(blocks.size()))
        return {};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const unsigned char* key = bytesIn(keyAndVector_);
    const int size = static_cast<int>(blocks.size());
    QByteArray result(size, '\0');
    int written = 0;
    const bool done =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_128_cbc(), key, key + keySize, direction == Direction::Encipher) == 1 &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
        EVP_CipherUpdate(context.get(), bytesOut(result), &written, bytesIn(blocks), size) == 1;
    if (!done || written != size)
        return {};
    return result;
}

std::optional<QByteArray> bytesFromHex(const QString& digits)
{
    const QByteArray text = digits.toLatin1().toLower();
    const QByteArray bytes = QByteArray::fromHex(text);
    if (bytes.toHex() != text)
        return {};
    return bytes;
}

} // namespace crm
