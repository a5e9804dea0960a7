/*
 * Enciphers texts and reads them back through VlEnc and through encrypt64 and decrypt64. VlEnc
 * works with the key last given to InitEncrypt combined with the server key from the settings,
 * while the two functions take their key as an argument. Both stored keys outlast a test, so the
 * fixture sets them before each one. Decryption returns 0, or -1 with the output emptied.
 */
#include "shell/encryption/encryption.h"
#include "shell/settings.h"
#include "support/next_dialog.h"
#include "support/printers.h"

#include <QMessageBox>

namespace crm {

namespace {

const QString key = "2B7E151628AED2A6ABF7158809CF4F3C";
const QString otherKey = "00112233445566778899aabbccddeeff";

class Encryption : public testing::Test {
protected:
    void SetUp() override
    {
        // The server key goes in before InitEncrypt, which returns the key it has taken into use.
        settings().encryptionServerKey = "000102030405060708090A0B0C0D0E0F";
        ASSERT_EQ(VlEnc::InitEncrypt(key), key);
    }

    void TearDown() override { settings().encryptionServerKey.clear(); }

    static void expectRefused(const VlEnc& cipher, const QString& enciphered)
    {
        // Starts with some text, to show that a refusal clears it.
        QString plain = "stale";
        EXPECT_EQ(cipher.VLDecrypt(enciphered, plain), -1) << enciphered.toStdString();
        EXPECT_EQ(plain, "");
    }
};

} // namespace

TEST_F(Encryption, TextsOfEveryLengthComeBackInEveryFormat)
{
    using enum VlEnc::Encoding;
    for (const VlEnc cipher : {VlEnc{Base64, true}, {Base64, false}, {Hexadecimal, true}, {Hexadecimal, false}}) {
        // Grows one character at a time up to 69, but jumps from 20 to 23 by adding characters
        // that take several bytes each.
        for (QString text; text.size() < 70; text += text.size() == 20 ? "ñ €" : "x") {
            QString plain;
            // Blanks at the end are lost on purpose here: two after the plain text and one after
            // the enciphered text.
            EXPECT_EQ(cipher.VLDecrypt(cipher.VLEncrypt(text + "  ") + " ", plain), 0);
            EXPECT_EQ(plain, text);
        }
    }
    EXPECT_EQ(VlEnc(Hexadecimal, false).VLEncrypt(QString(15, u'x')).size(), 32);
    // 16 characters fill a block exactly and still get a whole block of padding: 32 bytes, or 64
    // digits.
    EXPECT_EQ(VlEnc(Hexadecimal, false).VLEncrypt(QString(16, u'x')).size(), 64);
    EXPECT_EQ(decrypt64(encrypt64("secreto", otherKey), otherKey), "secreto");
}

TEST_F(Encryption, AWrongKeyOrADamagedTextIsRefused)
{
    const VlEnc cipher;
    const QString enciphered = cipher.VLEncrypt("a text of more than one block");
    for (const QString& damaged : {QString(), enciphered.mid(4), enciphered + "*", "AAAA" + enciphered.mid(4)})
        expectRefused(cipher, damaged);
    // Without a checksum the stray letters alone must cause the refusal.
    expectRefused({VlEnc::Encoding::Hexadecimal, false}, QString(32, u'0') + "zz");

    VlEnc::InitEncrypt(otherKey);
    expectRefused(cipher, enciphered);
    // The right key is not enough when the server key differs.
    settings().encryptionServerKey = otherKey;
    VlEnc::InitEncrypt(key);
    expectRefused(cipher, enciphered);
}

TEST_F(Encryption, AKeyOfAnotherLengthIsReplacedByANewOne)
{
    // One digit too many, so a new key is made. Only the returned value can open what is
    // enciphered next.
    const QString made = VlEnc::InitEncrypt(key + "0");
    const QString enciphered = VlEnc{.usechecksum = false}.VLEncrypt("secreto");
    EXPECT_NE(made, key);
    EXPECT_NE(made, getEncryptionKey());
    EXPECT_EQ(decrypt64(enciphered, made), "secreto");
}

TEST_F(Encryption, AnUnusableKeyLeavesNoEarlierKeyInUse)
{
    const QString enciphered = VlEnc().VLEncrypt("secreto");
    // The length is right but z is no hexadecimal digit. The key from SetUp must be dropped as
    // well, so that nothing is enciphered with it by mistake.
    EXPECT_EQ(VlEnc::InitEncrypt(QString(32, u'z')), "");
    EXPECT_EQ(VlEnc().VLEncrypt("secreto"), "");
    expectRefused({}, enciphered);
}

TEST_F(Encryption, AMissingServerKeyIsReported)
{
    settings().encryptionServerKey.clear();
    const NextDialog<QMessageBox> warning([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("clave de cifrado del servidor"));
        box.accept();
    });
    EXPECT_EQ(encrypt64("secreto", key), "");
}

} // namespace crm
