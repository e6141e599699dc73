// The file's buildings and units into the interim database, filed under the target property, the
// import's Project ID and the dialog's state. A building or unit the interim database already
// holds (twice in the file, or from an earlier file of a multiple-BIN series) is updated: an empty
// address part, or a missing bedroom count or floor area, leaves what the row holds.
#include "common/globals.h"
#include "platform/clock.h"
#include "xmlimport/xmlprocessor.h"

namespace {

// Adds the row being written, or writes its edit. A row the table refuses as a repeated key is
// dropped and the stage goes on with the next one.
void storeOrDrop(db::Recordset& row) {
    try {
        row.update();
    } catch (const AppError& e) {
        row.cancelUpdate();
        if (e.number != err::DuplicateKey && e.number != err::NoCurrentRecord) {
            throw;
        }
    }
}

void setRecordsetProvenance(db::Recordset& row) {
    const QDate today = appclock::today();
    row.set(QStringLiteral("RecordSource"), QStringLiteral("XMLImport"));
    row.set(QStringLiteral("RecordDate"), today);
    row.set(QStringLiteral("XMLVersion"), gXMLVersion);
    row.set(QStringLiteral("XMLImportDate"), today);
}

// The found row opened for editing, or a new one.
void editOrAdd(db::Recordset& row) {
    if (row.eof()) {
        row.addNew();
    } else {
        row.edit();
    }
}

}  // namespace

void XMLProcessor::writeBuildings() {
    db::Recordset staged = staging_.openRecordset(QStringLiteral("SELECT * FROM [building]"));
    for (; !staged.eof(); staged.moveNext()) {
        const db::Value bin = staged[QStringLiteral("BIN")];
        db::Recordset row = interim_.openRecordset(
            QStringLiteral("SELECT * FROM [Buildings] WHERE [PropNumber] = ? AND [BldgNumber] = ?"),
            {gPropNumber, bin});
        editOrAdd(row);
        row.set(QStringLiteral("ProjectID"), importProjectID_);
        row.set(QStringLiteral("PropNumber"), gPropNumber);
        row.set(QStringLiteral("BldgNumber"), bin);
        row.set(QStringLiteral("BldgState"), request_.propState);
        for (const auto& [column, from] : {std::pair{"BldgStreetAddress", "StreetAddress"},
                                           std::pair{"BldgCity", "City"}, std::pair{"BldgZip", "PostalCode"}}) {
            const db::Value value = staged[QString::fromLatin1(from)];
            if (value.isNull() || !value.toString().isEmpty()) {
                row.set(QString::fromLatin1(column), value);
            }
        }
        row.set(QStringLiteral("FederalIncomeDesignation"), staged[QStringLiteral("FederalIncomeDesignation")]);
        row.set(QStringLiteral("TaxCreditValue"), staged[QStringLiteral("TaxCreditValue")]);
        row.set(QStringLiteral("BldgCounty"), staged[QStringLiteral("CountyName")]);
        setRecordsetProvenance(row);
        storeOrDrop(row);
    }
}

// Every staged unit, whether or not the file lists its building.
void XMLProcessor::writeUnits() {
    db::Recordset staged = staging_.openRecordset(QStringLiteral("SELECT * FROM [unit]"));
    for (; !staged.eof(); staged.moveNext()) {
        const db::Value bin = staged[QStringLiteral("BIN")];
        const db::Value unitNumber = staged[QStringLiteral("UnitNumber")];
        db::Recordset row = interim_.openRecordset(
            QStringLiteral("SELECT * FROM [Units] WHERE [PropNumber] = ? AND [BldgNumber] = ? AND [UnitID] = ?"),
            {gPropNumber, bin, unitNumber});
        editOrAdd(row);
        row.set(QStringLiteral("ProjectID"), importProjectID_);
        row.set(QStringLiteral("PropNumber"), gPropNumber);
        row.set(QStringLiteral("BldgNumber"), bin);
        row.set(QStringLiteral("BldgState"), request_.propState);
        row.set(QStringLiteral("UnitID"), unitNumber);
        for (const auto& [column, from] :
             {std::pair{"NumOfBedrooms", "Bedrooms"}, std::pair{"SquareFootage", "SqFt"}}) {
            const db::Value value = staged[QString::fromLatin1(from)];
            if (!value.isNull()) {
                row.set(QString::fromLatin1(column), value);
            }
        }
        setRecordsetProvenance(row);
        storeOrDrop(row);
    }
}
