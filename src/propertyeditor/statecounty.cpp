/*
 * Reads the report file's state and county code tables into lists for the property editor.
 * offeredStates returns the one selected column as text. countiesOf turns each county row into a
 * County, and converts its county code and MSA code texts to numbers with leadingNumber.
 */
#include "propertyeditor/statecounty.h"

#include "platform/db/recordset.h"
#include "propertyeditor/fieldnumbers.h"

namespace statecounty {

QStringList offeredStates(db::Database& db) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT [VeltraneState] FROM [cd_VeltraneStates] ORDER BY [VeltraneState]"));
    QStringList states;
    for (; !rs.eof(); rs.moveNext()) {
        // Field 0 is the only column selected, VeltraneState.
        states << rs.field(0).toString();
    }
    return states;
}

std::vector<County> countiesOf(db::Database& db, const QString& state) {
    db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT [DisplayedName], [CountyCode], [MSACode], [MSAName] FROM [cd_County] "
                                        "WHERE [StateAbbrv] = ? ORDER BY [DisplayedName]"),
                         {state});
    std::vector<County> counties;
    for (; !rs.eof(); rs.moveNext()) {
        // The positions follow the SELECT: 0 DisplayedName, 1 CountyCode, 2 MSACode, 3 MSAName.
        // leadingNumber's result is narrowed to int for both codes.
        counties.push_back(County{rs.field(0).toString(), static_cast<int>(leadingNumber(rs.field(1).toString())),
                                  static_cast<int>(leadingNumber(rs.field(2).toString())), rs.field(3).toString()});
    }
    return counties;
}

}  // namespace statecounty
