/*
 * Checks password hashing against a known result and against its own output.
 */
#include "platform/crypto/password_hash.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace crm {

TEST(PasswordHash, AgreesWithAnIndependentComputation)
{
    // Python's hashlib.pbkdf2_hmac, with the bytes 0 to 11 as salt.
    const QString stored = "AAAECAwQFBgcICQoLAQGMJzVezs+AkN77DiGUfRXTiG88CKqL";
    // Trailing blanks on the stored hash are ignored.
    EXPECT_TRUE(passwordMatches("contraseña", stored + " "));
    EXPECT_FALSE(passwordMatches("Contraseña", stored));
    // An empty stored hash matches nothing, not even the empty password.
    EXPECT_FALSE(passwordMatches("", ""));
}

TEST(PasswordHash, EvenTheEmptyPasswordIsSaltedAndFitsItsColumn)
{
    const QString stored = hashPassword("");
    EXPECT_EQ(stored.size(), 49);
    // A new salt makes two hashes of one password differ.
    EXPECT_NE(stored, hashPassword(""));
    EXPECT_TRUE(passwordMatches("", stored));
}

} // namespace crm
