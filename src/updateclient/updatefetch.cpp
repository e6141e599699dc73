/*
 * Downloads the update description or package, each with its signature file, from a server path
 * chosen by edition, and checks the signature before either is used. A result is Ready only after
 * a valid signature and, for the package, a full extraction into the downloaded-files folder. A
 * refused file is deleted together with its signature. The FtpClient must already be connected;
 * its RemotePath and LocalPath are set before each Download.
 */
#include "updateclient/updatefetch.h"

#include "common/globals.h"
#include "common/settings.h"
#include "common/updatepackage.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"

namespace {

// Downloads `remote` and its signature beside `local`.
UpdateFetch downloadSigned(ftp::FtpClient& client, const QString& remote, const std::filesystem::path& local) {
    std::error_code ec;
    // The parent folder is made first with errors ignored; Download then reports any problem.
    std::filesystem::create_directories(local.parent_path(), ec);
    client.RemotePath = remote;
    client.LocalPath = local;
    if (!client.Download()) {
        // A failed main file ends the fetch; no signature is requested.
        return {UpdateFetch::DownloadFailed, client.ErrorText()};
    }
    client.RemotePath = remote + kSignatureSuffix;
    client.LocalPath = signatureFileOf(local);
    std::filesystem::remove(client.LocalPath, ec);  // an earlier signature must not stand in for this one
    // Its result is not checked here; whether a signature arrived is left to the signature check
    // that both callers run next.
    client.Download();
    return {UpdateFetch::Ready, {}};
}

UpdateFetch refused(SignatureCheck check, const std::filesystem::path& file) {
    std::error_code ec;
    // Both files are deleted, so a refused download is not left in the program folder.
    std::filesystem::remove(file, ec);
    std::filesystem::remove(signatureFileOf(file), ec);
    // Only non-Valid checks reach here, so anything other than Missing is reported as not valid.
    return check == SignatureCheck::Missing
               ? UpdateFetch{UpdateFetch::SignatureMissing, QStringLiteral("Signature missing")}
               : UpdateFetch{UpdateFetch::SignatureInvalid, QStringLiteral("Signature not valid")};
}

}  // namespace

QString gUpdateDescriptionRemotePath() {
    // gCAMode must be settled before this runs, because it picks the server folder.
    return gCAMode ? QStringLiteral("/Updates/CA/RAZUpdateTEMP.ini") : QStringLiteral("/Updates/RAZ/RAZUpdateTEMP.ini");
}

QString gUpdatePackageRemotePath() {
    return gCAMode ? QStringLiteral("/Updates/CA/CADownload.zip") : QStringLiteral("/Updates/RAZ/RAZDownload.zip");
}

UpdateFetch gFetchUpdateDescription(ftp::FtpClient& client) {
    const std::filesystem::path local = paths::join(paths::programFolder(), kUpdateTempIni);
    UpdateFetch fetch = downloadSigned(client, gUpdateDescriptionRemotePath(), local);
    if (fetch.status != UpdateFetch::Ready) {
        return fetch;
    }
    const SignatureCheck check = checkSignedFile(local);
    // The description is only downloaded and checked here; reading it is left to
    // gReadUpdateDescription.
    return check == SignatureCheck::Valid ? fetch : refused(check, local);
}

UpdateFetch gFetchUpdatePackage(ftp::FtpClient& client) {
    const std::filesystem::path local = paths::join(paths::programFolder(), kDownloadZip);
    UpdateFetch fetch = downloadSigned(client, gUpdatePackageRemotePath(), local);
    if (fetch.status != UpdateFetch::Ready) {
        return fetch;
    }
    QByteArray package;
    // Fills `package`, whose bytes are then extracted instead of the file being read again.
    const SignatureCheck check = checkSignedFile(local, &package);
    if (check != SignatureCheck::Valid) {
        return refused(check, local);
    }
    const zipfiles::Outcome unpacked =
        zipfiles::extractAll(package, paths::join(paths::programFolder(), kDownLoadedFilesFolder));
    if (unpacked.result != zipfiles::Extracted) {
        // The zip result's enum value appears as a number, e.g. "Extraction (2)"; unlike a refused
        // file, the package file is kept.
        return {UpdateFetch::ExtractionFailed,
                QStringLiteral("Extraction (%1)").arg(static_cast<int>(unpacked.result))};
    }
    return fetch;
}
