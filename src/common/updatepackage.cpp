/*
 * Reads the update number of a description and checks update files against their detached Ed25519
 * signatures. checkSignedFile reads a file and its ".sig" file whole, then verifies them with
 * updatePublicKey. That key is the built-in one unless a test has put its own into keyForTests,
 * which is state shared by every later check.
 */
#include "common/updatepackage.h"

#include <QFile>

#include "platform/paths.h"
#include "platform/signature.h"

namespace {

// Made with scripts/sign-update.sh --new-key; the private key is the maker's and is kept elsewhere.
const char* const kBuiltInUpdateKey = "77e92f44983ee7186b4c1b7057790f098e893470c88d0b455a43f43fc79a408b";

// A function-local static lasts from its first use to the end of the program; an empty array means
// that no test key is set.
QByteArray& keyForTests() {
    static QByteArray key;
    return key;
}

// An unopenable file gives nothing, not empty bytes, so checkSignedFile reports Missing instead of
// verifying an empty file.
std::optional<QByteArray> readWhole(const std::filesystem::path& file) {
    QFile in(paths::fromPath(file));
    if (!in.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return in.readAll();
}

}  // namespace

std::optional<qint32> readUpdateNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        // Only digits are accepted, with a minus sign only at index 0: "-12" passes, while "+5",
        // "1-2" and "5.10" fail here.
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && c == QLatin1Char('-'))) {
            return std::nullopt;
        }
    }
    bool ok = false;
    // toInt sets ok to false for empty text and for values beyond 32 bits, such as "3000000000".
    const qint32 value = trimmed.toInt(&ok);
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

QByteArray updatePublicKey() {
    return keyForTests().isEmpty() ? QByteArray::fromHex(kBuiltInUpdateKey) : keyForTests();
}

void setUpdatePublicKeyForTests(const QByteArray& key) { keyForTests() = key; }

std::filesystem::path signatureFileOf(const std::filesystem::path& file) {
    std::filesystem::path signature = file;
    // The suffix is added to the whole name, so "Download.zip" becomes "Download.zip.sig".
    signature += kSignatureSuffix.toStdString();
    return signature;
}

SignatureCheck checkSignedFile(const std::filesystem::path& file, QByteArray* contents) {
    const std::optional<QByteArray> bytes = readWhole(file);
    const std::optional<QByteArray> signature = readWhole(signatureFileOf(file));
    if (!bytes || !signature) {
        return SignatureCheck::Missing;
    }
    if (!signature::verifyEd25519(*bytes, *signature, updatePublicKey())) {
        return SignatureCheck::Invalid;
    }
    // The bytes are handed out only after they verified, and they are the same bytes that were
    // checked.
    if (contents) {
        *contents = *bytes;
    }
    return SignatureCheck::Valid;
}
