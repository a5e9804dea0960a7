#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace crm {

/// AES-128 in CBC mode over whole blocks, under a server key and a key of the caller's.
///
/// HMAC-SHA256 of the caller's key under the server key gives the AES key (its first half) and the initial vector (its
/// second half). There is no nonce and no tag: equal beginnings encipher alike, and tampering goes unnoticed.
class Cipher {
public:
    static constexpr int blockSize = 16;
    /// Keys are written as this many hexadecimal digits.
    static constexpr int keyDigits = 32;

    static bool isKey(const QString& text);
    /// A random key.
    static QString newKey();
    /// Nothing unless both are keys.
    static std::optional<Cipher> withKeys(const QString& serverKey, const QString& key);

    /// Both give nothing on failure, as for bytes that do not fill their last block.
    std::optional<QByteArray> encipher(const QByteArray& blocks) const { return run(blocks, Direction::Encipher); }
    std::optional<QByteArray> decipher(const QByteArray& blocks) const { return run(blocks, Direction::Decipher); }

private:
    enum class Direction { Decipher, Encipher };

    explicit Cipher(QByteArray keyAndVector) : keyAndVector_(std::move(keyAndVector)) {}
    std::optional<QByteArray> run(const QByteArray& blocks, Direction direction) const;

    QByteArray keyAndVector_;
};

/// The bytes that hexadecimal digits spell; nothing when the text holds anything else or ends in half a byte.
std::optional<QByteArray> bytesFromHex(const QString& digits);

} // namespace crm
