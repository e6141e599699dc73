/*
 * Names the two list files and their tables, checks a received list and installs it. Both
 * checkListFile and installList use candidateBeside's names, and installList runs the check before
 * its rename.
 */
#include "filetransfer/statelistfiles.h"

#include <QUuid>
#include <system_error>

#include "platform/apperror.h"
#include "platform/db/database.h"
#include "platform/paths.h"

namespace statelist {

namespace fs = std::filesystem;

QString listFileName(Kind kind) { return kind == Kind::CA ? kCAListFile : kRAZListFile; }

QString listTableName(Kind kind) { return kind == Kind::CA ? QStringLiteral("CAProps") : QStringLiteral("RAZProps"); }

fs::path listFile(Kind kind) { return paths::join(paths::programFolder(), listFileName(kind)); }

QStringList requiredFields(Kind kind) {
    // California gets 8 project fields, 8 each for Management and Owner, and GeneralPartnerName,
    // 25 in all; RAZ adds ProjectState for 26.
    QStringList fields = {QStringLiteral("CTCACNumber"),    QStringLiteral("ProjectName"),
                          QStringLiteral("ProjectAddress"), QStringLiteral("ProjectCity"),
                          QStringLiteral("ProjectZip"),     QStringLiteral("NumBuildings"),
                          QStringLiteral("BINRange"),       QStringLiteral("FederalSetAside")};
    for (const char* who : {"Management", "Owner"}) {
        for (const char* item : {"Name", "Address", "City", "State", "Zip", "Contact", "Phone", "Email"}) {
            fields << QLatin1String(who) + QLatin1String(item);
        }
    }
    fields << QStringLiteral("GeneralPartnerName");
    if (kind == Kind::RAZ) {
        fields << QStringLiteral("ProjectState");
    }
    return fields;
}

std::optional<QString> checkListFile(const fs::path& file, Kind kind) {
    try {
        db::Database list = db::Database::open(file, true);
        // SQLite's quick_check answers the single row "ok" when it finds nothing wrong.
        if (list.scalar(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok")) {
            return QStringLiteral("the database is damaged");
        }
        const QString table = listTableName(kind);
        if (!list.tableExists(table)) {
            return QStringLiteral("it has no table ") + table;
        }
        const QStringList present = list.fieldNames(table);
        for (const QString& field : requiredFields(kind)) {
            // Field names are matched in any letter case.
            if (!present.contains(field, Qt::CaseInsensitive)) {
                return QStringLiteral("its table ") + table + QStringLiteral(" lacks the field ") + field;
            }
        }
        return std::nullopt;
    } catch (const AppError& e) {
        return e.description;
    }
}

fs::path candidateBeside(const fs::path& target) {
    // Id128 gives 32 hex digits without braces; the first 12 go after ".received-", as in
    // CAProps.dat.received-<12 hex digits>.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
    fs::path candidate = target;
    candidate += ".received-" + tag.toStdString();
    return candidate;
}

std::optional<QString> installList(const fs::path& candidate, Kind kind) {
    std::error_code ec;
    std::optional<QString> problem = checkListFile(candidate, kind);
    if (!problem) {
        // The rename replaces the list in use; if it fails, its message is the problem and the
        // candidate is removed.
        fs::rename(candidate, listFile(kind), ec);
        if (ec) {
            problem = QString::fromStdString(ec.message());
        }
    }
    if (problem) {
        fs::remove(candidate, ec);
    }
    return problem;
}

}  // namespace statelist
