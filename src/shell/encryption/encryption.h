#pragma once

#include <QString>

namespace crm {

/// Enciphers and deciphers short texts under the installation's server key and a key of 32 hexadecimal digits.
///
/// An enciphered text is only as long as the plain one rounded up to whole 16-byte blocks, which leaves no room for a
/// nonce or a tag. For a caller this means:
/// - under one key equal texts encipher alike, and so do equal first blocks: an onlooker can tell that they are equal;
/// - nothing proves who wrote a text. The checksum catches a wrong key or an accident (all but one in 65,536), not a
///   forger, and without it a wrong key just gives nonsense.
///
/// Texts are enciphered as UTF-8 and lose their trailing blanks.
class VlEnc {
public:
    enum class Encoding { Base64, Hexadecimal };

    Encoding encodeformat = Encoding::Base64;
    bool usechecksum = true;

    /// Sets the key of every `VlEnc` in the process and gives it; a key that is not 32 characters long is replaced by a
    /// new one. On failure no key is left in use and the answer is empty; an unusable server key is also reported.
    static QString InitEncrypt(const QString& key);

    /// The enciphered text; empty only on failure.
    QString VLEncrypt(const QString& plainText) const;
    /// 0 with the plain text, or -1 with an empty one.
    int VLDecrypt(const QString& encipheredText, QString& plainText) const;

    static QString vlServerKey();
    static QString vlAppKey() { return vlServerKey(); }
};

/// A new random key.
QString getEncryptionKey();

/// The text enciphered as Base64 without a checksum; empty on failure.
QString encrypt64(const QString& text, const QString& key);

/// The reverse of `encrypt64`; empty for a text that does not decipher.
QString decrypt64(const QString& text, const QString& key);

} // namespace crm
