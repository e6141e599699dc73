#pragma once
// An update in the program folder: where the update check leaves the downloaded package and its
// description, and what the Updater takes from there. Both programs use these names and rules.
//
// Downloaded code is trusted only with its signature: the package and the description each come
// with "<file>.sig", the Ed25519 signature of the file made with the maker's private key, and are
// checked against the public key built into the program before they are unpacked or installed.

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

// Folders and files, relative to the program folder.
inline const QString kUpdatesFolder = QStringLiteral("Updates");
inline const QString kFileSafeFolder = QStringLiteral("Updates/FileSafe");                // backups of replaced files
inline const QString kDownLoadedFilesFolder = QStringLiteral("Updates/DownLoadedFiles");  // the unpacked package
inline const QString kDownloadZip = QStringLiteral("Updates/Download.zip");               // the package itself
inline const QString kGuideFolder = QStringLiteral("Guide");                              // documents ("...pdf")
inline const QString kSignatureSuffix = QStringLiteral(".sig");

// Programs in the program folder.
inline const QString kMainProgram = QStringLiteral("Dovrekin");
inline const QString kUpdaterProgram = QStringLiteral("Updater");
inline const QString kUpdaterNewProgram = QStringLiteral("UpdaterNEW");  // a new Updater, swapped in at start
// The main program holds a lock on this file while it runs (platform/runlock.h); the Updater
// waits for it to be free before it replaces anything.
inline const QString kRunningLockFile = QStringLiteral("Dovrekin.lock");

// The value of a description's `Number`: a whole number within 32 bits, blanks around it allowed.
// Nothing for any other text (empty, "5.10", "7a"): both programs read it by this one rule.
std::optional<qint32> readUpdateNumber(const QString& text);

// The key that update files must be signed with: the one built into the program.
QByteArray updatePublicKey();
// Tests sign with a key of their own; an empty key goes back to the built-in one.
void setUpdatePublicKeyForTests(const QByteArray& key);

enum class SignatureCheck { Valid, Missing, Invalid };

// `file` + ".sig".
std::filesystem::path signatureFileOf(const std::filesystem::path& file);
// Reads `file` and checks it against its signature file. The bytes that were checked go to
// `contents`, so a caller can use exactly those. A file or signature that cannot be read is Missing.
SignatureCheck checkSignedFile(const std::filesystem::path& file, QByteArray* contents = nullptr);
