/*
 * Converts between the three set-aside elections and their stored codes (50, 60, 99, and 0 for
 * none), chooses which elections the editor offers, and rewrites a property's UnitEvents rows
 * whose IncAvgNotActive is 0 when its election changes. convertCertifications takes one of three
 * paths: leaving average income for a fixed election, moving to average income, or moving between
 * the fixed ones.
 */
#include "propertyeditor/setaside.h"

namespace setaside {

namespace {

const QString kActiveOfProperty = QStringLiteral(" WHERE [PropNumber] = ? AND [IncAvgNotActive] = 0");

// Only fixed elections reach here: k2050 gives 50, any other text gives 60.
int codeOf(const QString& election) { return election == k2050 ? 50 : 60; }

void averageIncomeToFixed(db::Database& db, int propNumber, const QString& to) {
    const bool anyAveraging = db.scalar(QStringLiteral("SELECT COUNT(*) FROM [UnitEvents]") + kActiveOfProperty +
                                            QStringLiteral(" AND [FederalIncomeAveragingDesignation] > 0"),
                                        {propNumber})
                                  .toLongLong() > 0;
    QString sql =
        QStringLiteral("UPDATE [UnitEvents] SET [FederalIncomeDesignation] = ?, [FederalRentDesignation] = ?");
    // Built value by value: GCC's optimiser takes a list of two Values for partly uninitialised.
    const db::Value code(codeOf(to));
    db::Params params;
    params.push_back(code);
    params.push_back(code);
    // OriginalSetAside changes only when some active row carries an averaging designation; each
    // row then takes the new election unless it holds kAverageIncome, and a Null one stays Null
    // because comparing Null never matches.
    if (anyAveraging) {
        sql += QStringLiteral(
            ", [OriginalSetAside] = CASE WHEN [OriginalSetAside] <> ? THEN ? ELSE [OriginalSetAside] END");
        params.push_back(kAverageIncome);
        params.push_back(to);
    }
    params.push_back(propNumber);
    db.execute(sql + kActiveOfProperty, params);
}

void toAverageIncome(db::Database& db, int propNumber) {
    // Every SET reads the row as it was, so all three take the designation chosen from the old values.
    const QString chosen = QStringLiteral(
        "CASE WHEN [FederalIncomeAveragingDesignation] > 0 THEN [FederalIncomeAveragingDesignation] "
        "ELSE [MostRestrictiveIncomeDesignation] END");
    // Only rows with a non-Null OriginalSetAside change; averaging designation 0 with most
    // restrictive 60 gives 60 in all three fields.
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [FederalIncomeDesignation] = %1, [FederalRentDesignation] = "
                              "%1, [FederalIncomeAveragingDesignation] = %1")
                       .arg(chosen) +
                   kActiveOfProperty + QStringLiteral(" AND [OriginalSetAside] IS NOT NULL"),
               {propNumber});
}

void toFixed(db::Database& db, int propNumber, const QString& to) {
    // Every active row takes the fixed code twice and the election as OriginalSetAside; for
    // example, k4060 writes 60 and 60.
    db.execute(QStringLiteral("UPDATE [UnitEvents] SET [FederalIncomeDesignation] = ?, [FederalRentDesignation] = ?, "
                              "[OriginalSetAside] = ?") +
                   kActiveOfProperty,
               {codeOf(to), codeOf(to), to, propNumber});
}

}  // namespace

short storedCode(const QString& election) {
    if (election == k2050) {
        return 50;
    }
    if (election == k4060) {
        return 60;
    }
    return election == kAverageIncome ? 99 : 0;
}

// Only the last two characters count: 50, 60 and me map to the three elections, and anything else
// maps to empty text.
QString savedElection(const QString& text) {
    const QString ending = text.right(2);
    if (ending == QLatin1String("50")) {
        return k2050;
    }
    if (ending == QLatin1String("60")) {
        return k4060;
    }
    return ending == QLatin1String("me") ? kAverageIncome : QString();
}

// Adding, or a code that is none of 50, 60 and 99, offers all three elections; a stored 99 offers
// only kAverageIncome, and a fixed code offers only the two fixed elections.
QStringList offeredElections(short code, bool adding) {
    if (adding || (code != 50 && code != 60 && code != 99)) {
        return {k2050, k4060, kAverageIncome};
    }
    return code == 99 ? QStringList{kAverageIncome} : QStringList{k2050, k4060};
}

bool offersConversion(short code) { return code == 50 || code == 60; }

void convertCertifications(db::Database& db, int propNumber, const QString& from, const QString& to) {
    // No change, or a target outside the three elections, writes nothing.
    if (from == to || (to != k2050 && to != k4060 && to != kAverageIncome)) {
        return;
    }
    if (from == kAverageIncome) {
        averageIncomeToFixed(db, propNumber, to);
    } else if (to == kAverageIncome) {
        toAverageIncome(db, propNumber);
    } else {
        toFixed(db, propNumber, to);
    }
}

}  // namespace setaside
