/*
 * Checks run in a fixed order: the description's signature, then the package's signature (which
 * also yields the verified bytes), then every zip entry against its unpacked file, then the
 * unpacked folder for extra files. The first fault ends the check and comes back as text naming
 * the file.
 */
#include "updaterprogram/packagecheck.h"

#include <QFile>
#include <set>

#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"

namespace {

QString signatureFault(SignatureCheck check, const QString& name) {
    return name + (check == SignatureCheck::Missing ? QStringLiteral(": signature missing")
                                                    : QStringLiteral(": signature not valid"));
}

// Because && short-circuits, a file of another length fails without being read.
bool sameBytes(const std::filesystem::path& file, const QByteArray& expected) {
    QFile in(paths::fromPath(file));
    return in.open(QIODevice::ReadOnly) && in.size() == expected.size() && in.readAll() == expected;
}

// Every ordinary file of the folder must be one of the package's; folders are not looked at.
QString foreignFile(const std::filesystem::path& folder, const std::set<QString>& packaged) {
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries, so no foreign file is found.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const QString name = paths::fromPath(entry.path().filename());
        // A link is foreign even when its name is one of the packaged names.
        if (!entry.is_directory(ec) && (entry.is_symlink(ec) || !packaged.count(name))) {
            return name;
        }
    }
    return {};
}

}  // namespace

PackageVerdict gCheckDownloadedPackage() {
    const std::filesystem::path folder = paths::programFolder();
    if (const SignatureCheck check = checkSignedFile(paths::join(folder, kUpdateTempIni));
        check != SignatureCheck::Valid) {
        return {false, signatureFault(check, kUpdateTempIni)};
    }
    QByteArray package;
    // The zip walked below is the byte array that passed the signature, not a second read from
    // disk.
    if (const SignatureCheck check = checkSignedFile(paths::join(folder, kDownloadZip), &package);
        check != SignatureCheck::Valid) {
        return {false, signatureFault(check, kDownloadZip)};
    }
    const std::filesystem::path unpacked = paths::join(folder, kDownLoadedFilesFolder);
    std::set<QString> packaged;
    QString differing;
    // Returning false stops the walk at the first entry that differs.
    const zipfiles::Outcome walk = zipfiles::forEachEntry(package, [&](const zipfiles::Entry& entry) {
        packaged.insert(entry.name);
        if (!sameBytes(unpacked / paths::toPath(entry.name), entry.data)) {
            differing = entry.name;
            return false;
        }
        return true;
    });
    // A mismatch is reported before the walk's result, so the stop it caused is named by its file
    // rather than by a result code.
    if (!differing.isEmpty()) {
        return {false, differing + QStringLiteral(": not as in the signed package")};
    }
    // The result is shown as its enum's integer, for example "Extraction (3)".
    if (walk.result != zipfiles::Extracted) {
        return {false, kDownloadZip + QStringLiteral(": Extraction (%1)").arg(static_cast<int>(walk.result))};
    }
    // This check comes last because `packaged` holds every entry name only once the walk has
    // finished.
    if (const QString foreign = foreignFile(unpacked, packaged); !foreign.isEmpty()) {
        return {false, foreign + QStringLiteral(": not in the signed package")};
    }
    return {true, {}};
}
