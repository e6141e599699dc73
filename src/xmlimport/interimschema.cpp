/*
 * Builds the interim database's table definitions from the report schema, and creates or replaces
 * the interim file from them. interimTables builds its list once, from allInterimTables. Each
 * entry is a report table under its own name or an XML name, with relations dropped and index
 * owners renamed. createInterimFile creates every table inside one transaction and deletes a file
 * it made if anything fails. resetInterimFile holds a lock on the existing interim file while it
 * copies the template to a temporary name beside it. It then restricts that copy to its owner,
 * checks that it holds every interim table, and renames it over the target.
 */
#include "xmlimport/interimschema.h"

#include <unistd.h>

#include <atomic>

#include "common/reportschema.h"
#include "common/reportschema_build.h"
#include "platform/apperror.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/lockfile.h"
#include "platform/paths.h"
#include "xmlimport/stagingschema.h"

namespace xmlinterim {

namespace {

// A report table under its own or another name, without its relations.
db::TableDef interimCopy(const QString& reportName, const QString& name) {
    db::TableDef t = reportTable(reportName);
    t.name = name;
    t.relations.clear();
    // Each index definition names its own table, so it must follow the new name; otherwise an
    // index of the XMLUnitEvents copy would still be created on UnitEvents.
    for (db::IndexDef& index : t.indexes) {
        index.table = name;
    }
    return t;
}

// The staged income status is a number (9 for an empty one); the report file keeps it as text.
db::TableDef otherProgramCopy() {
    db::TableDef t = interimCopy(QStringLiteral("OtherProgram"), QStringLiteral("XMLOtherProgram"));
    for (db::FieldDef& f : t.fields) {
        if (f.name == QLatin1String("IncomeStatus")) {
            // The whole field definition is replaced by a plain integer field of the same name, so
            // nothing else of the report field is kept.
            f = reportschema::integer(f.name);
        }
    }
    return t;
}

std::vector<db::TableDef> allInterimTables() {
    std::vector<db::TableDef> tables;
    // The nine report tables come first and the five XML copies after them, and interimTables
    // keeps that order as creation order.
    for (const char* name : {"Property", "Buildings", "Units", "UnitEvents", "Member", "Race", "Ethnicities",
                             "OtherProgram", "XMLVerify"}) {
        tables.push_back(interimCopy(QString::fromLatin1(name), QString::fromLatin1(name)));
    }
    tables.push_back(interimCopy(QStringLiteral("UnitEvents"), QStringLiteral("XMLUnitEvents")));
    tables.push_back(otherProgramCopy());
    tables.push_back(interimCopy(QStringLiteral("Member"), QStringLiteral("XMLMember")));
    tables.push_back(interimCopy(QStringLiteral("Race"), QStringLiteral("XMLMember_Race")));
    tables.push_back(interimCopy(QStringLiteral("Ethnicities"), QStringLiteral("XMLMember_Ethnicities")));
    return tables;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    // The process id separates running copies of the program, and the atomic counter separates
    // calls within this one. For example, the first call in process 4120 gives
    // "XMLTempImport.dat.new-4120-1".
    static std::atomic<int> counter{0};
    std::filesystem::path temp = target;
    temp += QStringLiteral(".new-%1-%2").arg(::getpid()).arg(++counter).toStdString();
    return temp;
}

// The copy must hold every interim table, else the template is not the interim template.
void checkCopy(const std::filesystem::path& copy, const std::filesystem::path& templateFile) {
    db::Database db = db::Database::open(copy);
    const QStringList present = db.tableNames();
    // The copy is closed before the check, so it is not held open when it is later renamed or
    // removed.
    db.close();
    for (const db::TableDef& t : interimTables()) {
        // Names match without letter case, so a stored "units" counts as "Units".
        if (!present.contains(t.name, Qt::CaseInsensitive)) {
            throw AppError(
                err::UnrecognizedFormat,
                QStringLiteral("'%1' is not an interim import database.").arg(paths::fromPath(templateFile)));
        }
    }
}

// Nobody may have the interim database open while it is replaced: this program (3356) or another
// running copy (3045, from its lock). The lock taken here is held until the replacement is done.
std::unique_ptr<db::LockFile> holdInterim(const std::filesystem::path& interim) {
    std::error_code ec;
    // The error_code form does not throw. A missing interim file gives no lock, and
    // resetInterimFile goes on to create it by the rename.
    if (!std::filesystem::exists(interim, ec)) {
        return nullptr;
    }
    // The canonical path lets an open connection be recognised even when the file was opened under
    // another path.
    const std::filesystem::path canonical = std::filesystem::canonical(interim, ec);
    if (db::Connection::isOpen(canonical)) {
        throw AppError(err::OpenedExclusively, QStringLiteral("this copy of the program"));
    }
    return db::LockFile::acquire(canonical, false);
}

}  // namespace

const std::vector<db::TableDef>& interimTables() {
    // A function-local static is built on the first call, and that initialisation is thread-safe
    // in C++11.
    static const std::vector<db::TableDef> tables = allInterimTables();
    return tables;
}

const db::TableDef& interimTable(const QString& name) {
    for (const db::TableDef& t : interimTables()) {
        // This lookup is exact and case-sensitive, unlike the check of a copied template.
        if (t.name == name) {
            return t;
        }
    }
    throw AppError(err::ItemNotInCollection, name);
}

std::filesystem::path defaultTemplateFile() {
    return paths::join(paths::programFolder(), QStringLiteral("XMLInterim.dat"));
}

std::filesystem::path defaultInterimFile() {
    return paths::join(paths::programFolder(), QStringLiteral("XMLTempImport.dat"));
}

void createInterimFile(const std::filesystem::path& file) {
    // Only a file that this call created is removed on failure, so a file that already existed
    // when create threw is left untouched.
    bool created = false;
    std::error_code ec;
    try {
        db::Database db = db::Database::create(file);
        created = true;
        {
            // The tables are created inside one transaction, so either all of them are committed
            // or none is.
            db::Transaction job(db);
            for (const db::TableDef& t : interimTables()) {
                db.createTable(t);
            }
            job.commit();
        }
        db.close();
    } catch (...) {
        if (created) {
            std::filesystem::remove(file, ec);
        }
        throw;
    }
}

void resetInterimFile(const std::filesystem::path& templateFile, const std::filesystem::path& interim) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(templateFile, ec)) {
        throw AppError(
            err::FileNotFound,
            QStringLiteral("The interim database template '%1' is missing.").arg(paths::fromPath(templateFile)));
    }
    // An absolute path puts the temporary copy in the target's own folder, so the rename stays
    // within one directory.
    const std::filesystem::path target = std::filesystem::absolute(interim, ec);
    // The returned lock lives until this function returns, which covers the copy, the check and
    // the rename.
    const std::unique_ptr<db::LockFile> held = holdInterim(target);
    const std::filesystem::path temp = temporaryBeside(target);
    try {
        paths::copyFile(templateFile, temp, false);
        xmlstaging::restrictToOwner(temp);  // it will hold the tenants' personal data
        checkCopy(temp, templateFile);
        std::filesystem::rename(temp, target, ec);  // replaces the old interim database in one step
        if (ec) {
            throw AppError(err::PathFileAccess,
                           QStringLiteral("%1: %2").arg(paths::fromPath(target), QString::fromStdString(ec.message())));
        }
    } catch (...) {
        // Cleanup uses the error_code form, so a failed remove, or a temporary file that was never
        // made, does not replace the exception being rethrown.
        std::filesystem::remove(temp, ec);
        throw;
    }
}

}  // namespace xmlinterim
