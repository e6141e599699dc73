/*
 * Builds report files for the missing-information list on top of HudFile. Each complete helper
 * starts from a full set of filled fields, lets the caller's fields replace or add columns, and
 * passes the result to the HudFile insert. completeProperty first inserts a fresh owner, general
 * partner and management company and stores their numbers. run hands the file's database to
 * validateReportFile, and rows and problems each call it again, turning its rows into
 * where|location|information texts.
 */
#include "validation_fixture.h"

// Returns lastInsertId, which is the number of the row just inserted into `table`.
int ValidationFile::affiliate(const QString& table, Fields fields, const Fields& overrides) {
    insert(table, std::move(fields), overrides);
    return static_cast<int>(db().lastInsertId());
}

int ValidationFile::owner(const Fields& fields) {
    return affiliate("Owners",
                     {{"PropLegalOwner", "Oak Holdings"},
                      {"PropOwnerAdd1", "1 Oak St"},
                      {"PropOwnerCity", "Fresno"},
                      {"PropOwnerState", "CA"},
                      {"PropOwnerZip", "93701"},
                      {"PropOwnerEMail", "owner@example.com"}},
                     fields);
}

int ValidationFile::partner(const Fields& fields) {
    return affiliate("GeneralPartners",
                     {{"PropGeneralPartner", "Oak Partners"},
                      {"PropGPAdd1", "2 Oak St"},
                      {"PropGPCity", "Fresno"},
                      {"PropGPState", "CA"},
                      {"PropGPZip", "93701"},
                      {"PropGPPh1", "559-555-0100"},
                      {"PropGPFax", "559-555-0101"},
                      {"PropGPEMail", "gp@example.com"}},
                     fields);
}

int ValidationFile::company(const Fields& fields) {
    return affiliate("MngmntCompany",
                     {{"PropMngmntName", "Oak Management"},
                      {"PropMngmntAdd1", "3 Oak St"},
                      {"PropMngmntCity", "Fresno"},
                      {"PropMngmntState", "CA"},
                      {"PropMngmntZip", "93701"},
                      {"PropMngmntPh1", "559-555-0102"},
                      {"PropMngmntFax", "559-555-0103"},
                      {"PropMngmntEMail", "agent@example.com"}},
                     fields);
}

int ValidationFile::completeProperty(const QString& name, const Fields& fields) {
    // owner(), partner() and company() insert a new row on every call, so each complete property
    // links to its own three records.
    Fields all{{"PropTaxIDNumber", "12-3456789"},
               {"PropSiteAdd1", "1 Main St"},
               {"PropSiteCity", "Fresno"},
               {"PropSiteZip", "93701"},
               {"PropDisplayedName", "Fresno"},
               {"PropSiteContact", "Site Office"},
               {"PropSitePh1", "559-555-0104"},
               {"PropComplianceContact", "Pat Lee"},
               {"PropCompliancePhone", "559-555-0105"},
               {"PropComplianceEmail", "pat@example.com"},
               {"ReportPrepedBy", "Pat Lee"},
               {"PrepedByPhone", "559-555-0105"},
               {"PropOwnerNumber", owner()},
               {"PropGpNumber", partner()},
               {"PropMngmntNumber", company()},
               {"PropTotalBldgs", 1},
               {"PropTotalUnits", 1},
               {"TotalTaxCreditUnits", 1},
               {"TotalUnitsQualTaxCredit", 1},
               {"TotalUnitsQualTaxCreditLastYr", 1}};
    for (const auto& [field, value] : fields) {
        // Subscript assignment means a field already in `all` takes the caller's value, and any
        // other field is added.
        all[field] = value;
    }
    return property(name, all);
}

void ValidationFile::completeBuilding(int prop, const QString& bin, const Fields& fields) {
    Fields all{{"PlacedInService", "2001-05-01"},
               {"TotalUnits", 1},
               {"TotalTaxCredit", 1},
               {"TotalUnitsQualTaxCredit", 1},
               {"TotalUnitsQualTaxCreditLastYr", 1},
               {"TotalVacantTaxCreditUnits", 0},
               {"TotalOccupiedTaxCreditUnits", 1}};
    for (const auto& [field, value] : fields) {
        all[field] = value;
    }
    building(prop, bin, all);
}

CertKey ValidationFile::completeCertification(int prop, const QString& bin, const QString& unitID, const QString& date,
                                              const QString& type, const Fields& fields) {
    Fields all{{"NumOccupants", 2}};
    for (const auto& [field, value] : fields) {
        all[field] = value;
    }
    return certification(prop, bin, unitID, date, type, all);
}

int ValidationFile::completeFile(const QString& name) {
    const int prop = completeProperty(name);
    // The BIN carries the property number padded to five digits; property 7, for example, gives
    // CA-24-00007. This keeps several complete files in one database from sharing a BIN.
    const QString bin = QStringLiteral("CA-24-%1").arg(prop, 5, 10, QLatin1Char('0'));
    completeBuilding(prop, bin);
    unit(prop, bin, "101");
    // Uses the default certification type, R.
    completeCertification(prop, bin, "101", "2024-03-01");
    return prop;
}

validation::ValidationResult ValidationFile::run() { return validation::validateReportFile(db()); }

QString rowText(const validation::Row& row) {
    return row.where + QLatin1Char('|') + row.location + QLatin1Char('|') + row.information;
}

// Each call validates the file afresh, so the rows reflect edits made since the last call.
QStringList ValidationFile::rows() {
    QStringList texts;
    for (const validation::Row& row : run().rows) {
        texts << rowText(row);
    }
    return texts;
}

QStringList ValidationFile::problems() {
    QStringList texts;
    for (const validation::Row& row : run().rows) {
        // Header rows also count as problem rows, so the second test drops them here.
        if (validation::isProblemRow(row) && !validation::isPropertyHeaderRow(row)) {
            texts << rowText(row);
        }
    }
    return texts;
}
