// Detached Ed25519 signatures.
#include "platform/signature.h"

#include <gtest/gtest.h>

#include "support/test_signing_key.h"

namespace {

// Each case changes exactly one input from the signed original, so a wrongly passing case points
// to the single check that let it through.
TEST(Signature, OnlyTheSignedBytesUnderTheRightKeyPass) {
    TestSigningKey key;
    TestSigningKey otherKey;
    const QByteArray message("[Update]\r\nNumber=12\r\n");
    const QByteArray signature = key.sign(message);
    QByteArray flipped = signature;
    // Flipping the lowest bit of one byte gives a signature of the right length that differs from
    // the real one by a single bit.
    flipped[10] = static_cast<char>(flipped[10] ^ 1);

    struct Case {
        const char* what;
        QByteArray message, signature, key;
        bool valid;
    };
    // An Ed25519 signature is 64 bytes, so the case built with left(63) checks that a signature
    // one byte short fails.
    const Case cases[] = {
        {"as signed", message, signature, key.publicKey(), true},
        {"one byte more", message + ' ', signature, key.publicKey(), false},
        {"a changed signature", message, flipped, key.publicKey(), false},
        {"another key", message, signature, otherKey.publicKey(), false},
        {"no signature", message, QByteArray(), key.publicKey(), false},
        {"a short signature", message, signature.left(63), key.publicKey(), false},
        {"no key", message, signature, QByteArray(), false},
        {"a key of zeros", message, signature, QByteArray(32, '\0'), false},
    };
    // The case's description is streamed into the failure message, so a failing row names itself.
    for (const Case& c : cases) {
        EXPECT_EQ(signature::verifyEd25519(c.message, c.signature, c.key), c.valid) << c.what;
    }
}

}  // namespace
