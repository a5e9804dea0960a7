#include "platform/crypto/cipher.h"

#include <gtest/gtest.h>

namespace crm {

TEST(Cipher, AgreesWithTheOpensslCommand)
{
    // The key and vector come from "openssl mac -digest SHA256 HMAC", the text from "openssl enc -aes-128-cbc -nopad".
    const auto cipher =
        Cipher::withKeys("000102030405060708090A0B0C0D0E0F", "2B7E151628AED2A6ABF7158809CF4F3C").value();
    const QByteArray plain = "Two blocks of sixteen characters";
    const QByteArray enciphered = QByteArray::fromBase64("oW+EHoy4Ji+r64NiDKZmzKCniTmgRhd8mI0MarmF9JM=");
    EXPECT_EQ(cipher.encipher(plain), enciphered);
    EXPECT_EQ(cipher.decipher(enciphered), plain);
    EXPECT_FALSE(cipher.encipher("half a block"));
}

} // namespace crm
