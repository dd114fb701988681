/*
 * Checks the Crypto functions in two ways: digests, HMAC and HKDF against fixed expected outputs,
 * and AES-GCM by sealing a text and opening it again with matching and altered inputs. Sealing,
 * opening and key derivation report refusal through a result that tests false, so wrong lengths
 * and changed data need no separate error path here. Random bytes have no expected value, so they
 * are checked only for size and for differing between draws.
 */
#include "OrvalinCore/Support/Crypto.h"
#include "OrvalinCore/Support/RandomSource.h"
#include "tests/Support/CountingBytes.h"

#include <gtest/gtest.h>

namespace {

// Vectors from the openssl command line and Python's cryptography package.
TEST(CryptoTest, Sha256MatchesKnownDigests)
{
    EXPECT_EQ(Crypto::sha256({}).toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// RFC 4231, test cases 1 and 2.
TEST(CryptoTest, HmacSha256MatchesThePublishedVectors)
{
    EXPECT_EQ(Crypto::hmacSha256(QByteArray(20, '\x0b'), "Hi There").toHex(),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Crypto::hmacSha256("Jefe", "what do ya want for nothing?").toHex(),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(CryptoTest, HkdfMatchesAnIndependentDerivation)
{
    const auto key = Crypto::hkdfSha256(counting(0, 32), "copper-wicks-dune-j4", "handover", 32);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->toHex(), "86523f03a8516ef4502ff7c3b89fca112f56ab776aaeddb3146114e3a6884f10");
    // Empty key material and a zero output length are refused, not answered with an empty key.
    EXPECT_FALSE(Crypto::hkdfSha256({}, "salt", "info", 32));
    EXPECT_FALSE(Crypto::hkdfSha256("key", "salt", "info", 0));
}

TEST(CryptoTest, AesGcmOpensOnlyWhatItSealedUnderTheSameKey)
{
    const QByteArray key = counting(1, 32);
    const QByteArray nonce = counting(0xA0, 12);
    const auto sealed = Crypto::aesGcmSeal(key, nonce, "attack at dawn");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), 14 + Crypto::aesGcmTagLength);
    EXPECT_EQ(Crypto::aesGcmOpen(key, nonce, *sealed), QByteArray("attack at dawn"));

    EXPECT_FALSE(Crypto::aesGcmOpen(counting(2, 32), nonce, *sealed));
    EXPECT_FALSE(Crypto::aesGcmOpen(key, counting(0xA1, 12), *sealed));
    EXPECT_FALSE(Crypto::aesGcmOpen(key, nonce, sealed->left(15)));
    // Each pass copies the sealed bytes afresh and flips the lowest bit of one, so encrypted text
    // and tag are both covered byte by byte.
    for (qsizetype i = 0; i < sealed->size(); ++i) {
        QByteArray flipped = *sealed;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        EXPECT_FALSE(Crypto::aesGcmOpen(key, nonce, flipped)) << i;
    }
    // Sixteen bytes would do for AES-128, but sealing refuses a key of that length, and an 8-byte
    // nonce as well.
    EXPECT_FALSE(Crypto::aesGcmSeal(counting(1, 16), nonce, "x"));
    EXPECT_FALSE(Crypto::aesGcmSeal(key, counting(0, 8), "x"));
}

TEST(CryptoTest, ConstantTimeEqualsComparesWholeValues)
{
    EXPECT_TRUE(Crypto::constantTimeEquals("secret", "secret"));
    EXPECT_TRUE(Crypto::constantTimeEquals({}, {}));
    EXPECT_FALSE(Crypto::constantTimeEquals("secret", "secreT"));
    EXPECT_FALSE(Crypto::constantTimeEquals("secret", "secret2"));
}

TEST(RandomSourceTest, SystemSourceGivesFreshBytes)
{
    const QByteArray a = RandomSource::system().bytes(32);
    const QByteArray b = RandomSource::system().bytes(32);
    EXPECT_EQ(a.size(), 32);
    // Two 32-byte draws agree by chance once in 2^256, so this does not fail at random.
    EXPECT_NE(a, b);
    EXPECT_TRUE(RandomSource::system().bytes(0).isEmpty());
}

} // namespace
