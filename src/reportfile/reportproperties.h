#pragma once
// The properties of a report file as the set-up dialog lists them.

#include <QString>
#include <vector>

namespace db {
class Database;
}

namespace reportproperties {

struct PropertyRow {
    QString propName;
    QString projectID;
    QString propNumber;  // as text: "" for a property not yet in the file
    QString xmlVersion;
    QString propSiteState;
};

// Every property of the open report file, by name ("Select * from [Property] order by PropName").
std::vector<PropertyRow> readProperties(db::Database& db);

// Raises 3078 when the file lacks the XMLVerify table, which every report file has.
void checkIsReportFile(db::Database& db);

// Whether the report file holds a property of that name, or of that Project ID, letter case aside.
bool propertyNameExists(db::Database& db, const QString& name);
bool projectIdExists(db::Database& db, const QString& projectId);

}  // namespace reportproperties
