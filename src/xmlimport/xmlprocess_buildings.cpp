// The file's buildings and units into the interim database, filed under the target property, the
// import's Project ID and the dialog's state. A building or unit the interim database already
// holds (twice in the file, or from an earlier file of a multiple-BIN series) is updated: an empty
// address part, or a missing bedroom count or floor area, leaves what the row holds.
#include "common/globals.h"
#include "platform/clock.h"
#include "xmlimport/interimschema.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlprocessor.h"

namespace {

// An update of a row found again; a key it would repeat drops the update and the stage goes on.
void updateOrDrop(db::Database& db, const QString& sql, const db::Params& params) {
    try {
        db.execute(sql, params);
    } catch (const AppError& e) {
        if (e.number != err::DuplicateKey && e.number != err::NoCurrentRecord) {
            throw;
        }
    }
}

// A value as the interim column stores it (as the row writer brings it to the column's type).
db::Value asColumn(const QString& table, const QString& column, const db::Value& value) {
    for (const db::FieldDef& f : xmlinterim::interimTable(table).fields) {
        if (f.name.compare(column, Qt::CaseInsensitive) == 0) {
            return xmlstaging::conformToField(value, f);
        }
    }
    throw AppError(err::ItemNotInCollection, table + QLatin1Char('.') + column);
}

// An empty address part leaves the column's present value; for a new row that is its default.
db::Value unlessEmpty(const db::Value& value) {
    return !value.isNull() && value.toString().isEmpty() ? db::Value() : value;
}

}  // namespace

void XMLProcessor::writeBuildings() {
    const QDate today = appclock::today();
    db::Recordset staged = staging_.openRecordset(QStringLiteral("SELECT * FROM [building]"));
    for (; !staged.eof(); staged.moveNext()) {
        const db::Value bin = staged[QStringLiteral("BIN")];
        const db::Value street = staged[QStringLiteral("StreetAddress")];
        const db::Value city = staged[QStringLiteral("City")];
        const db::Value zip = staged[QStringLiteral("PostalCode")];
        const db::Value designation = staged[QStringLiteral("FederalIncomeDesignation")];
        const db::Value taxCredit = staged[QStringLiteral("TaxCreditValue")];
        const db::Value county = staged[QStringLiteral("CountyName")];
        const bool found =
            !interim_
                 .scalar(QStringLiteral("SELECT 1 FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
                         {gPropNumber, bin})
                 .isNull();
        if (!found) {
            auto row = writer_->row(QStringLiteral("Buildings"));
            row.set(QStringLiteral("ProjectID"), importProjectID_)
                .set(QStringLiteral("PropNumber"), gPropNumber)
                .set(QStringLiteral("BldgNumber"), bin)
                .set(QStringLiteral("BldgState"), request_.propState)
                .set(QStringLiteral("BldgStreetAddress"), unlessEmpty(street))
                .set(QStringLiteral("BldgCity"), unlessEmpty(city))
                .set(QStringLiteral("BldgZip"), unlessEmpty(zip))
                .set(QStringLiteral("FederalIncomeDesignation"), designation)
                .set(QStringLiteral("TaxCreditValue"), taxCredit)
                .set(QStringLiteral("BldgCounty"), county);
            setImportProvenance(row);
            writer_->insert(row);  // a row the table refuses as a repeated key is dropped
            continue;
        }
        updateOrDrop(interim_,
                     QStringLiteral("UPDATE [Buildings] SET [ProjectID] = ?1, [BldgNumber] = ?2, [BldgState] = ?3, "
                                    "[BldgStreetAddress] = CASE WHEN ?4 = '' THEN [BldgStreetAddress] ELSE ?4 END, "
                                    "[BldgCity] = CASE WHEN ?5 = '' THEN [BldgCity] ELSE ?5 END, "
                                    "[BldgZip] = CASE WHEN ?6 = '' THEN [BldgZip] ELSE ?6 END, "
                                    "[FederalIncomeDesignation] = ?7, [TaxCreditValue] = ?8, [BldgCounty] = ?9, "
                                    "[RecordSource] = ?10, [RecordDate] = ?11, [XMLVersion] = ?12, "
                                    "[XMLImportDate] = ?11 WHERE [PropNumber] = ?13 AND [BldgNumber] = ?2"),
                     {importProjectID_, bin, request_.propState, street, city, zip,
                      asColumn(QStringLiteral("Buildings"), QStringLiteral("FederalIncomeDesignation"), designation),
                      asColumn(QStringLiteral("Buildings"), QStringLiteral("TaxCreditValue"), taxCredit), county,
                      QStringLiteral("XMLImport"), today, gXMLVersion, gPropNumber});
    }
}

// Every staged unit, whether or not the file lists its building.
void XMLProcessor::writeUnits() {
    const QDate today = appclock::today();
    db::Recordset staged = staging_.openRecordset(QStringLiteral("SELECT * FROM [unit]"));
    for (; !staged.eof(); staged.moveNext()) {
        const db::Value bin = staged[QStringLiteral("BIN")];
        const db::Value unitNumber = staged[QStringLiteral("UnitNumber")];
        const db::Value bedrooms = staged[QStringLiteral("Bedrooms")];
        const db::Value floorArea = staged[QStringLiteral("SqFt")];
        const bool found = !interim_
                                .scalar(QStringLiteral("SELECT 1 FROM [Units] WHERE [PropNumber] = ? AND "
                                                       "[BldgNumber] = ? AND [UnitID] = ?"),
                                        {gPropNumber, bin, unitNumber})
                                .isNull();
        if (!found) {
            auto row = writer_->row(QStringLiteral("Units"));
            row.set(QStringLiteral("ProjectID"), importProjectID_)
                .set(QStringLiteral("PropNumber"), gPropNumber)
                .set(QStringLiteral("BldgNumber"), bin)
                .set(QStringLiteral("BldgState"), request_.propState)
                .set(QStringLiteral("UnitID"), unitNumber)
                .set(QStringLiteral("NumOfBedrooms"), bedrooms)
                .set(QStringLiteral("SquareFootage"), floorArea);
            setImportProvenance(row);
            writer_->insert(row);
            continue;
        }
        updateOrDrop(interim_,
                     QStringLiteral("UPDATE [Units] SET [ProjectID] = ?1, [BldgNumber] = ?2, [BldgState] = ?3, "
                                    "[UnitID] = ?4, [NumOfBedrooms] = COALESCE(?5, [NumOfBedrooms]), "
                                    "[SquareFootage] = COALESCE(?6, [SquareFootage]), [RecordSource] = ?7, "
                                    "[RecordDate] = ?8, [XMLVersion] = ?9, [XMLImportDate] = ?8 "
                                    "WHERE [PropNumber] = ?10 AND [BldgNumber] = ?2 AND [UnitID] = ?4"),
                     {importProjectID_, bin, request_.propState, unitNumber,
                      asColumn(QStringLiteral("Units"), QStringLiteral("NumOfBedrooms"), bedrooms),
                      asColumn(QStringLiteral("Units"), QStringLiteral("SquareFootage"), floorArea),
                      QStringLiteral("XMLImport"), today, gXMLVersion, gPropNumber});
    }
}
