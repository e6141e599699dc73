/*
 * Fetches the state lists so that nothing received takes a program-folder name until it has passed
 * the list check. Each download lands in a candidate beside its target. fetchCAArchive extracts
 * CAProps.dat into a second candidate only to check it, then renames the archive over the kept
 * CAProps.zip. unpackCAList extracts from that kept archive and hands the list to installList, as
 * fetchRAZList does with its download. Each failure shown removes the candidate and returns a
 * Fetch or a problem text.
 */
#include "filetransfer/statelistdownload.h"

#include <QFile>
#include <system_error>

#include "filetransfer/statelistfiles.h"
#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/zipfiles.h"

namespace statelist {

namespace {

namespace fs = std::filesystem;

fs::path keptArchive() { return paths::join(paths::programFolder(), kCAArchiveFile); }

void removeQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

std::optional<QByteArray> readArchive(const fs::path& archive, QString& problem) {
    QFile file(paths::fromPath(archive));
    if (!file.exists()) {
        problem = QStringLiteral("there is no ") + kCAArchiveFile;
        return std::nullopt;
    }
    // The size is checked before readAll because the whole archive is read into memory. A file
    // over the default zip limit's total size is refused with the same text as one that cannot be
    // opened.
    if (static_cast<std::uint64_t>(file.size()) > zipfiles::Limits{}.maxTotalSize || !file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("the archive cannot be read");
        return std::nullopt;
    }
    return file.readAll();
}

// Writes the list that `archive` holds to `listCandidate`. Nothing when written, else why not.
std::optional<QString> writeListFromArchive(const fs::path& archive, const fs::path& listCandidate) {
    QString problem;
    const std::optional<QByteArray> bytes = readArchive(archive, problem);
    if (!bytes) {
        return problem;
    }
    bool found = false;
    // Entries are matched by name in any letter case, and any other entry is passed over by
    // returning true. A failed write returns false and leaves found unset; when several entries
    // match, each later one overwrites the candidate.
    const zipfiles::Outcome outcome = zipfiles::forEachEntry(*bytes, [&](const zipfiles::Entry& entry) {
        if (entry.name.compare(kCAListFile, Qt::CaseInsensitive) != 0) {
            return true;
        }
        try {
            paths::writeFileAtomic(listCandidate, entry.data);
        } catch (const AppError&) {
            return false;
        }
        found = true;
        return true;
    });
    // Any outcome but Extracted removes whatever part of the candidate was written.
    if (outcome.result != zipfiles::Extracted) {
        removeQuietly(listCandidate);
        return QStringLiteral("the archive cannot be unpacked (Extraction (%1))").arg(outcome.result);
    }
    if (!found) {
        return QStringLiteral("the archive holds no ") + kCAListFile;
    }
    return std::nullopt;
}

// Whether the archive at `archive` holds a list that passes the check; nothing when it does.
std::optional<QString> checkArchive(const fs::path& archive) {
    // The list is checked in its own candidate, which is removed whether or not it passed, so the
    // list in use is not touched here.
    const fs::path listCandidate = candidateBeside(listFile(Kind::CA));
    std::optional<QString> problem = writeListFromArchive(archive, listCandidate);
    if (!problem) {
        problem = checkListFile(listCandidate, Kind::CA);
    }
    removeQuietly(listCandidate);
    return problem;
}

Fetch transferFailed(const ftp::FtpClient& ftp) {
    Fetch fetch;
    fetch.result = Fetch::TransferFailed;
    fetch.errorInfo = ftp.ErrorInfo();
    fetch.errorNumber = ftp.ErrorNumber();
    return fetch;
}

Fetch refused(const QString& problem) {
    Fetch fetch;
    fetch.result = Fetch::Refused;
    fetch.problem = problem;
    return fetch;
}

}  // namespace

Fetch fetchCAArchive(ftp::FtpClient& ftp) {
    // Being beside the kept archive, the candidate replaces it in one same-folder rename, and only
    // after its list passed; on any failure the kept archive stays.
    const fs::path candidate = candidateBeside(keptArchive());
    ftp.RemotePath = kCARemoteArchive;
    ftp.LocalPath = candidate;
    if (!ftp.Download()) {
        removeQuietly(candidate);
        return transferFailed(ftp);
    }
    if (const std::optional<QString> problem = checkArchive(candidate)) {
        removeQuietly(candidate);
        return refused(*problem);
    }
    std::error_code ec;
    fs::rename(candidate, keptArchive(), ec);
    if (ec) {
        removeQuietly(candidate);
        return refused(QString::fromStdString(ec.message()));
    }
    return {};
}

std::optional<QString> unpackCAList() {
    const fs::path listCandidate = candidateBeside(listFile(Kind::CA));
    // No check here: installList checks the list and removes a failing candidate.
    if (const std::optional<QString> problem = writeListFromArchive(keptArchive(), listCandidate)) {
        return problem;
    }
    return installList(listCandidate, Kind::CA);
}

Fetch fetchRAZList(ftp::FtpClient& ftp) {
    const fs::path candidate = candidateBeside(listFile(Kind::RAZ));
    ftp.RemotePath = kRAZRemoteList;
    ftp.LocalPath = candidate;
    if (!ftp.Download()) {
        removeQuietly(candidate);
        return transferFailed(ftp);
    }
    if (const std::optional<QString> problem = installList(candidate, Kind::RAZ)) {
        return refused(*problem);
    }
    return {};
}

}  // namespace statelist
