// In-place update: the property issue flags, building fields, HUD program types, the machine
// record's property, and the income-averaging fields with their first values.

#include "common/updatedb_steps.h"
#include "platform/db/database.h"

namespace updatedb {

namespace {

const QString kProperty = QStringLiteral("Property");
const QString kUnitEvents = QStringLiteral("UnitEvents");
const QString kElection = QStringLiteral("MinSetAsideElection");

// Under the elections "20/50" and "40/60" every certification of the property carries the
// election's designation (50 or 60). Compared exactly: other spellings are left as they are.
void setDesignationsFromElection(db::Database& db) {
    if (!hasField(db, kUnitEvents, QStringLiteral("FederalIncomeDesignation"))) {
        return;
    }
    for (const auto& [election, designation] : {std::pair{"20/50", 50}, std::pair{"40/60", 60}}) {
        db.execute(QStringLiteral("UPDATE [UnitEvents] SET [FederalIncomeDesignation] = ? WHERE [PropNumber] IN "
                                  "(SELECT [PropNumber] FROM [Property] WHERE [MinSetAsideElection] = ? "
                                  "COLLATE BINARY)"),
                   {designation, QString::fromLatin1(election)});
    }
}

}  // namespace

void propertyIssueFlags(db::Database& db) { addMissingFields(db, Added::IssueFlags); }

void buildingFields(db::Database& db) {
    if (hasTable(db, QStringLiteral("Buildings"))) {
        addMissingFields(db, Added::BuildingFields);
    }
}

void hudProgramFields(db::Database& db) { addMissingFields(db, Added::HudPrograms); }

void sysParametersPropNumber(db::Database& db) {
    if (hasTable(db, QStringLiteral("SysParameters"))) {
        addMissingFields(db, Added::SysParametersKey);
    }
}

// A new IncAvgNotActive is False (NOT NULL DEFAULT 0), so every existing certification stays active.
void incomeAveragingFields(db::Database& db) { addMissingFields(db, Added::IncomeAveraging); }

void setToIncAvg(db::Database& db) { addMissingFields(db, Added::SetToIncAvg); }

// A property's election before any conversion to income averaging is its present one.
void propertyOriginalSetAside(db::Database& db) {
    if (addMissingFields(db, Added::PropertySetAside).isEmpty() || !hasField(db, kProperty, kElection)) {
        return;
    }
    db.execute(QStringLiteral("UPDATE [Property] SET [OriginalSetAside] = [MinSetAsideElection]"));
    setDesignationsFromElection(db);
}

// Certifications made so far were made under their property's present election.
void eventOriginalSetAside(db::Database& db) {
    if (addMissingFields(db, Added::EventSetAside).isEmpty() || !hasField(db, kProperty, kElection)) {
        return;
    }
    db.execute(
        QStringLiteral("UPDATE [UnitEvents] SET [OriginalSetAside] = (SELECT p.[MinSetAsideElection] "
                       "FROM [Property] AS p WHERE p.[PropNumber] = [UnitEvents].[PropNumber]) "
                       "WHERE [PropNumber] IN (SELECT [PropNumber] FROM [Property])"));
}

}  // namespace updatedb
