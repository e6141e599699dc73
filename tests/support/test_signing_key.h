#pragma once
// An Ed25519 key pair made for one test, standing in for the maker's key: it signs files as the
// signing script does (64 raw bytes in "<file>.sig") and hands out its public key.

#include <QByteArray>
#include <filesystem>
#include <memory>

struct evp_pkey_st;

class TestSigningKey {
public:
    TestSigningKey();
    ~TestSigningKey();
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    QByteArray publicKey() const;  // 32 raw bytes
    QByteArray sign(const QByteArray& message) const;
    // Writes the signature of `file`'s contents to `file` + ".sig" and returns that path.
    std::filesystem::path signFile(const std::filesystem::path& file) const;
    // The private key as PEM text, for the signing script.
    QByteArray privateKeyPem() const;

private:
    evp_pkey_st* key_ = nullptr;
};
