/*
 * Reads each property's minimum set-aside election from the old file, keyed by property number. It
 * turns "20/50" into the designation 50 and "40/60" into 60, which setBuildingDesignation writes
 * on each building of that property.
 */
#include "reportfile/upgradeelection.h"

#include "platform/db/database.h"
#include "reportfile/upgradekeys.h"
#include "reportfile/upgraderows.h"

namespace upgrade {

namespace {

// The map and its lookups build key text with this same Key, so both sides match.
const Key& propertyNumberKey() {
    static const Key key = {{"PropNumber", KeyKind::Number}};
    return key;
}

}  // namespace

std::optional<int> designationOf(const db::Value& election) {
    // Trimming lets " 20/50 " match; any other text, Null included, gives no designation.
    const QString text = election.toString().trimmed();
    if (text == QLatin1String("20/50")) {
        return 50;
    }
    if (text == QLatin1String("40/60")) {
        return 60;
    }
    return std::nullopt;
}

std::map<QString, db::Value> electionsByProperty(db::Database& oldDb) {
    std::map<QString, db::Value> elections;
    db::Recordset properties = oldDb.openRecordset(QStringLiteral("SELECT * FROM [Property]"));
    const bool hasElection = properties.hasField(QStringLiteral("MinSetAsideElection"));
    for (; !properties.eof(); properties.moveNext()) {
        // try_emplace keeps the first property row per key and ignores later duplicates. A file
        // without the election field stores Null for every property, so its buildings get no
        // designation.
        elections.try_emplace(keyOf(properties, propertyNumberKey()),
                              hasElection ? properties[QStringLiteral("MinSetAsideElection")] : db::Value());
    }
    return elections;
}

QString propertyKey(const db::Value& propNumber) { return keyOfValues({propNumber}, propertyNumberKey()); }

void setBuildingDesignation(NewRows& building, const OldRow& old, const std::map<QString, db::Value>& elections) {
    // An unknown property or an unrecognised election leaves the building as it is.
    const auto election = elections.find(propertyKey(old[QStringLiteral("PropNumber")]));
    if (election == elections.end()) {
        return;
    }
    if (const std::optional<int> designation = designationOf(election->second)) {
        building.set(QStringLiteral("FederalIncomeDesignation"), *designation);
    }
}

}  // namespace upgrade
