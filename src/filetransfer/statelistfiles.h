#pragma once
// The state property lists of the program folder: CAProps.dat (table CAProps, the California
// projects) and RAZProps.dat (table RAZProps, the designated HUD projects). They come from the
// maker's server, so a list received is checked before it replaces the one in use: it must be a
// sound database whose table holds every field the program reads.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace statelist {

enum class Kind { CA, RAZ };

inline const QString kCAListFile = QStringLiteral("CAProps.dat");
inline const QString kRAZListFile = QStringLiteral("RAZProps.dat");
inline const QString kCAArchiveFile = QStringLiteral("CAProps.zip");

QString listFileName(Kind kind);
QString listTableName(Kind kind);
// The list in use: the program folder and the list's file name.
std::filesystem::path listFile(Kind kind);
// The fields a list must hold.
QStringList requiredFields(Kind kind);

// Nothing when `file` is a sound database with the list's table and fields, else what is wrong.
std::optional<QString> checkListFile(const std::filesystem::path& file, Kind kind);

// A free name beside `target` for a file that is to replace it (same folder, so the replacement
// is one rename).
std::filesystem::path candidateBeside(const std::filesystem::path& target);

// Puts `candidate` in place of the list in use, in one rename, once it has passed the check.
// A candidate that fails is removed and the list in use stays as it was; the answer says why.
std::optional<QString> installList(const std::filesystem::path& candidate, Kind kind);

}  // namespace statelist
