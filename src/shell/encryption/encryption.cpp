/*
 * Turns short texts into enciphered Base64 or hexadecimal and back. InitEncrypt must succeed
 * first: it fills cipherInUse, the one cipher that all VlEnc objects share, and without it both
 * directions fail. Encrypting trims the text, adds the optional checksum, pads, enciphers and
 * encodes; decrypting undoes these steps in reverse order, so both sides need the same encoding
 * and checksum setting.
 */
#include "shell/encryption/encryption.h"

#include "platform/crypto/cipher.h"
#include "shell/digits.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace crm {

namespace {

constexpr int checksumDigits = 4;

std::optional<Cipher> cipherInUse;

QString checksumSuffix(const QString& text)
{
    // Hex drops leading zeros, so a high digit is added and then cut off: checksum A5 becomes
    // F0000A5 and yields 00A5.
    constexpr quint64 keepsLeadingZeros = 0xF000000;
    return Hex(keepsLeadingZeros + qChecksum(text.toUtf8())).right(checksumDigits);
}

QString encoded(const QByteArray& bytes, VlEnc::Encoding encoding)
{
    return QString::fromLatin1(encoding == VlEnc::Encoding::Hexadecimal ? bytes.toHex().toUpper() : bytes.toBase64());
}

/// No bytes for a damaged text.
QByteArray decoded(const QString& text, VlEnc::Encoding encoding)
{
    if (encoding == VlEnc::Encoding::Hexadecimal)
        return bytesFromHex(text).value_or(QByteArray());
    const auto bytes = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? *bytes : QByteArray();
}

std::optional<QString> deciphered(const QByteArray& blocks)
{
    const auto bytes = cipherInUse && !blocks.isEmpty() ? cipherInUse->decipher(blocks) : std::nullopt;
    if (!bytes)
        return {};
    return withoutTrailingBlanks(QString::fromUtf8(bytes->constData(), bytes->size()));
}

std::optional<QString> withoutChecksum(const QString& text)
{
    // A text shorter than four characters leaves an empty rest, whose checksum of four digits
    // cannot match it.
    const QString rest = text.chopped(std::min<qsizetype>(checksumDigits, text.size()));
    if (rest + checksumSuffix(rest) != text)
        return {};
    return rest;
}

} // namespace

QString VlEnc::InitEncrypt(const QString& key)
{
    // Dropped first, so that each failure below leaves no cipher in use.
    cipherInUse.reset();
    if (!Cipher::isKey(vlServerKey())) {
        vl_errmw("Falta la clave de cifrado del servidor en la configuración, o no tiene 32 dígitos hexadecimales.");
        return {};
    }
    const QString given = withoutTrailingBlanks(key);
    const QString chosen = given.size() == Cipher::keyDigits ? given : Cipher::newKey();
    cipherInUse = Cipher::withKeys(vlServerKey(), chosen);
    return cipherInUse ? chosen : QString();
}

QString VlEnc::VLEncrypt(const QString& plainText) const
{
    QString text = withoutTrailingBlanks(plainText);
    if (usechecksum)
        text += checksumSuffix(text);
    QByteArray blocks = text.toUtf8();
    // At least one blank is added: with 16-byte blocks, 20 bytes get 12 more, and an empty text
    // becomes one full block.
    blocks.append(Cipher::blockSize - blocks.size() % Cipher::blockSize, ' ');
    const auto bytes = cipherInUse ? cipherInUse->encipher(blocks) : std::nullopt;
    return bytes ? encoded(*bytes, encodeformat) : QString();
}

int VlEnc::VLDecrypt(const QString& encipheredText, QString& plainText) const
{
    auto text = deciphered(decoded(withoutTrailingBlanks(encipheredText), encodeformat));
    if (text && usechecksum)
        text = withoutChecksum(*text);
    plainText = text.value_or(QString());
    return text ? 0 : -1;
}

QString VlEnc::vlServerKey()
{
    return settings().encryptionServerKey;
}

QString getEncryptionKey()
{
    // This also replaces the key in use for every VlEnc.
    return VlEnc::InitEncrypt("");
}

QString encrypt64(const QString& text, const QString& key)
{
    // The key stays in use after the call.
    VlEnc::InitEncrypt(key);
    return VlEnc{.usechecksum = false}.VLEncrypt(text);
}

QString decrypt64(const QString& text, const QString& key)
{
    VlEnc::InitEncrypt(key);
    QString plainText;
    VlEnc{.usechecksum = false}.VLDecrypt(text, plainText);
    return plainText;
}

} // namespace crm
