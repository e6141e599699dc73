/*
 * Defines the layout of the staging database and rebuilds its file. Small builder functions put
 * together each table's fields. Certification-level tables start from the shared six-column event
 * key, and member-level tables from that key plus member ID and number. When a key list is given,
 * a unique index named StagingKey is attached. stagingTables builds the list once and hands out
 * the same vector on every call, and stagingTable searches it by name. recreateStagingFile creates
 * a fresh database from that list beside the target and then renames it into place.
 */
#include "xmlimport/stagingschema.h"

#include <sys/stat.h>

#include "common/reportschema_build.h"
#include "platform/apperror.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/lockfile.h"
#include "platform/paths.h"

namespace xmlstaging {

namespace {

using reportschema::date;
using reportschema::dbl;
using reportschema::integer;
using reportschema::longInt;
using reportschema::text;

// The project ID every staging row carries, cut to this length by the load.
constexpr int kProjectIDWidth = 45;

// The six key columns of a certification, in the order eventKeyFields declares them. The member,
// code and other-program keys all extend this list.
QStringList eventKey() { return {"ProjectID", "BIN", "UnitNumber", "EventDate", "EventType", "EventNumber"}; }

// Field definitions that match eventKey name for name. Each certification-level table begins its
// field list with these, so the key columns always come first.
std::vector<db::FieldDef> eventKeyFields() {
    return {text("ProjectID", kProjectIDWidth),
            text("BIN"),
            text("UnitNumber"),
            date("EventDate"),
            text("EventType", 10),
            integer("EventNumber")};
}

// A non-empty key adds exactly one unique index, always named StagingKey, over those columns in
// the given order. An empty key, as for project, leaves the table with no index, so identical rows
// are all kept.
db::TableDef table(const QString& name, std::vector<db::FieldDef> fields, const QStringList& key = {}) {
    db::TableDef t;
    t.name = name;
    t.fields = std::move(fields);
    if (!key.isEmpty()) {
        t.indexes.push_back(db::IndexDef{QStringLiteral("StagingKey"), name, key, true});
    }
    return t;
}

db::TableDef projectTable() {
    return table("project",
                 {text("ProjectID", kProjectIDWidth), text("PropertyName"), text("VendorName"), date("CreateDate"),
                  date("ReportingStartDate"), date("ReportingEndDate"), text("XMLVersion", 10)});
}

db::TableDef buildingTable() {
    return table("building",
                 {text("ProjectID", kProjectIDWidth), text("BIN"), text("StreetAddress"), text("City"), text("State"),
                  text("PostalCode"), longInt("FederalIncomeDesignation"), dbl("TaxCreditValue"), text("CountyName")},
                 {"ProjectID", "BIN"});
}

db::TableDef unitTable() {
    return table(
        "unit",
        {text("ProjectID", kProjectIDWidth), text("BIN"), text("UnitNumber"), longInt("Bedrooms"), longInt("SqFt")},
        {"ProjectID", "BIN", "UnitNumber"});
}

// Counts and codes are whole numbers, amounts and designations numbers, as the report file has them.
db::TableDef eventTable() {
    // Key columns come first, then the data columns, then one whole-number column per program
    // flag, appended in loop order after NonOptionalCharges.
    std::vector<db::FieldDef> fields = eventKeyFields();
    const std::vector<db::FieldDef> data = {
        integer("IsSelfCertification"),
        text("UnitType"),
        integer("NumOccupants"),
        integer("AllStudentHousehold"),
        text("StudentUseCode"),
        date("LIHTCQualificationDate"),
        dbl("HouseholdIncomeAtMostRecentQualificationDate"),
        integer("HouseholdSizeAtMostRecentQualificationDate"),
        date("EffectiveDateofMostRecentIncomeCertification"),
        integer("HouseholdSizeAtMostRecentIncomeCertification"),
        dbl("MostRestrictiveIncomeDesignation"),
        dbl("FederalIncomeAveragingDesignation"),
        dbl("FederalRentDesignation"),
        dbl("MostRestrictiveRentDesignation"),
        dbl("AnnualIncome"),
        dbl("FederalMaxEligibleIncome"),
        dbl("MostRestrictiveMaxLIHTCIncome"),
        dbl("TenantRent"),
        dbl("FederalMaxEligibleLIHTCRent"),
        dbl("MostRestrictiveMaxLIHTCRent"),
        dbl("FederalRentAssistanceAmount"),
        text("SourcesOfFederalRentAssistance"),
        dbl("OtherNonFederalRentAssistance"),
        text("SourceOfOtherNonFederalRentAssistance"),
        dbl("TotalMonthlyRentAssistance"),
        dbl("UtilityAllowance"),
        dbl("NonOptionalCharges"),
    };
    fields.insert(fields.end(), data.begin(), data.end());
    for (const char* program :
         {"HUDTaxCredit", "HUDHOME", "HUDHOMEIncomeStatus", "HUDTaxExempt", "HUDTaxExemptIncomeStatus", "HUDAHDP",
          "HUDAHDPIncomeStatus", "HUDCDBG", "HUDOtherHUD", "HUDNationalHTF", "HUDUSDA", "HUDOtherStateLocal"}) {
        // Each program name becomes an integer column of the same name.
        fields.push_back(integer(QString::fromLatin1(program)));
    }
    // Keyed on the six event columns, so a second certification with the same project, BIN, unit,
    // date, type and number is refused.
    return table("event", std::move(fields), eventKey());
}

std::vector<db::FieldDef> memberKeyFields() {
    std::vector<db::FieldDef> fields = eventKeyFields();
    fields.push_back(text("MemberID", 50));
    fields.push_back(integer("HUD_MemberNumber"));
    return fields;
}

// The event key followed by MemberID and HUD_MemberNumber, the same order in which memberKeyFields
// appends those two fields.
QStringList memberKey() { return eventKey() + QStringList{"MemberID", "HUD_MemberNumber"}; }

db::TableDef memberTable() {
    std::vector<db::FieldDef> fields = memberKeyFields();
    const std::vector<db::FieldDef> data = {
        integer("HeadOfHousehold"), text("FirstName", 50), text("MiddleInitial", 25),
        text("LastName", 50),       text("AlienRegNbr"),   text("Gender"),
        text("Disabled"),           date("DateOfBirth"),   integer("Age"),
        text("Relationship"),       text("MaritalStatus"), integer("FullTimeStudent"),
    };
    fields.insert(fields.end(), data.begin(), data.end());
    return table("member", std::move(fields), memberKey());
}

// Shared builder for the race and ethnicity tables: the member key fields plus one text code
// column, keyed on the member key and that code. A member can therefore hold several different
// codes, but not the same code twice.
db::TableDef memberCodeTable(const QString& name, const QString& codeField) {
    std::vector<db::FieldDef> fields = memberKeyFields();
    fields.push_back(text(codeField));
    return table(name, std::move(fields), memberKey() + QStringList{codeField});
}

db::TableDef otherProgramTable() {
    std::vector<db::FieldDef> fields = eventKeyFields();
    fields.push_back(text("NameOfTheProgram"));
    fields.push_back(integer("IncomeStatus"));
    // Keyed on the event key plus the program name: one row per program per certification.
    return table("other_program_type", std::move(fields), eventKey() + QStringList{"NameOfTheProgram"});
}

}  // namespace

const std::vector<db::TableDef>& stagingTables() {
    // A function-local static, built on the first call; later calls return the same vector, so
    // references into it stay valid for the program's life. This order is also the order in which
    // recreateStagingFile creates the tables.
    static const std::vector<db::TableDef> tables = {
        projectTable(),
        buildingTable(),
        unitTable(),
        eventTable(),
        memberTable(),
        memberCodeTable(QStringLiteral("member_race"), QStringLiteral("Race")),
        memberCodeTable(QStringLiteral("member_ethnicities"), QStringLiteral("Ethnicity")),
        otherProgramTable(),
    };
    return tables;
}

// A linear search with exact, case-sensitive QString comparison; the returned reference points
// into the static list from stagingTables.
const db::TableDef& stagingTable(const QString& name) {
    for (const db::TableDef& t : stagingTables()) {
        if (t.name == name) {
            return t;
        }
    }
    throw AppError(err::ItemNotInCollection, name);
}

// Fields only and no index, so every error row is stored, repeated ones included.
db::TableDef xmlErrorTable() {
    db::TableDef t;
    t.name = QStringLiteral("XMLError");
    t.fields = {text("XMLFilePath"), text("XMLFileName"), text("ErrMsg"), date("Date")};
    return t;
}

std::filesystem::path defaultStagingFile() {
    return paths::join(paths::programFolder(), QStringLiteral("XMLImport.dat"));
}

void recreateStagingFile(const std::filesystem::path& file) {
    const std::filesystem::path target = std::filesystem::absolute(file);
    std::error_code ec;
    std::unique_ptr<db::LockFile> lock;
    // Only an existing file is checked. If this program has it open through a connection, the
    // rebuild stops before anything changes; otherwise a lock on it is taken, and the lock object
    // lives until the function returns, past the rename.
    if (std::filesystem::exists(target, ec)) {
        const std::filesystem::path canonical = std::filesystem::canonical(target, ec);
        if (db::Connection::isOpen(canonical)) {
            throw AppError(err::OpenedExclusively, QStringLiteral("this copy of the program"));
        }
        lock = db::LockFile::acquire(canonical, false);
    }
    // The new database is built under the target name plus ".new" in the same folder; any leftover
    // from an earlier run is removed first, with errors ignored.
    std::filesystem::path made = target;
    made += ".new";
    std::filesystem::remove(made, ec);
    try {
        // The Database object is scoped to the try block, so it is closed before the rename below.
        // On any failure the partial .new file is removed and the error rethrown, leaving the
        // target as it was.
        db::Database db = db::Database::create(made);
        // Permissions are narrowed right after the file exists, before any table is created.
        restrictToOwner(made);
        // All tables are created inside one transaction, committed only after the last one.
        db::Transaction job(db);
        for (const db::TableDef& t : stagingTables()) {
            db.createTable(t);
        }
        job.commit();
    } catch (...) {
        std::filesystem::remove(made, ec);
        throw;
    }
    // The rename replaces the target in one step. If it fails, the .new file is removed and a path
    // access error naming the target is thrown.
    std::filesystem::rename(made, target, ec);
    if (ec) {
        std::filesystem::remove(made, ec);
        throw AppError(err::PathFileAccess, paths::fromPath(target));
    }
}

// Sets mode owner read and write only, clearing every group and other bit.
void restrictToOwner(const std::filesystem::path& file) { ::chmod(file.c_str(), S_IRUSR | S_IWUSR); }

}  // namespace xmlstaging
