/*
 * Generates a fresh Ed25519 key pair for each object through OpenSSL's EVP interface and frees it
 * in the destructor; publicKey, sign, signFile and privateKeyPem all work on that one key.
 * Failures are reported with ADD_FAILURE, so the test continues and a bad key or signature shows
 * up in a later check.
 */
#include "support/test_signing_key.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QFile>

#include "platform/paths.h"

TestSigningKey::TestSigningKey() {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &key_) != 1) {
        ADD_FAILURE() << "Cannot make an Ed25519 key pair";
    }
    EVP_PKEY_CTX_free(context);
}

TestSigningKey::~TestSigningKey() { EVP_PKEY_free(key_); }

QByteArray TestSigningKey::publicKey() const {
    QByteArray key(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(key_, reinterpret_cast<unsigned char*>(key.data()), &length);
    return key;
}

QByteArray TestSigningKey::sign(const QByteArray& message) const {
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest: the null digest and the one-shot EVP_DigestSign call sign
    // the whole message at once and give 64 bytes.
    if (EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_) != 1 ||
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size())) != 1) {
        ADD_FAILURE() << "Cannot sign";
    }
    EVP_MD_CTX_free(context);
    return signature;
}

std::filesystem::path TestSigningKey::signFile(const std::filesystem::path& file) const {
    QFile in(paths::fromPath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "Cannot read " << file;
        return {};
    }
    std::filesystem::path signatureFile = file;
    // The signature goes next to the file, named after it plus .sig, e.g. RAZUpdateTEMP.ini.sig.
    signatureFile += ".sig";
    QFile out(paths::fromPath(signatureFile));
    if (!out.open(QIODevice::WriteOnly) || out.write(sign(in.readAll())) != 64) {
        ADD_FAILURE() << "Cannot write " << signatureFile;
    }
    return signatureFile;
}

QByteArray TestSigningKey::privateKeyPem() const {
    BIO* memory = BIO_new(BIO_s_mem());
    // No cipher and no password, so the PEM text is unencrypted.
    PEM_write_bio_PrivateKey(memory, key_, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    // data points into the BIO's own memory, so it is copied into pem before BIO_free.
    const long length = BIO_get_mem_data(memory, &data);
    QByteArray pem(data, static_cast<qsizetype>(length));
    BIO_free(memory);
    return pem;
}
