#pragma once
// A new property of the report file made from an entry of the state property list: the Property
// row filled from the entry, its management company, owner and general partner found among the
// report file's affiliates (or added), and one building per BIN the user kept. Everything is
// written in one transaction: a failure leaves the report file exactly as it was.

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/value.h"

namespace propertyfromlist {

// One entry of a state list, its fields by name (letter case of the names does not count).
struct ListEntry {
    std::map<QString, db::Value> fields;  // keys in lower case

    // A field the entry lacks is error 3265, naming it.
    db::Value value(const QString& field) const;
    QString text(const QString& field) const { return value(field).toString(); }
};

// The entry numbered `number` in the list of the edition (CAProps or RAZProps); nothing when the
// list holds none.
std::optional<ListEntry> readEntry(db::Database& list, bool caMode, const QString& number);

// A row of the review's building grid: the BIN the list proposes and the one the user put beside it.
struct BuildingRow {
    QString listedBIN;
    QString correctedBIN;
};

struct Request {
    ListEntry entry;
    std::vector<BuildingRow> buildings;
    QString preparedBy;
    QDateTime savedAt;  // the new property's FileSavedDate
};

struct NewProperty {
    int propNumber = 0;
    QString projectID;
    QString name;  // at most 75 characters, without outer blanks, as the home page shows it
    QString state;
};

enum class Outcome {
    Created,
    AlreadyInFile,  // a property of the report file has the entry's number: nothing written
    BINTwice        // two grid rows give the same BIN: nothing written
};

struct Result {
    Outcome outcome = Outcome::Created;
    NewProperty property;  // Created
    QString repeatedBIN;   // BINTwice
};

// The BIN a grid row gives: its corrected BIN when there is one, else the listed one; "" for a
// row with neither (it gives no building).
QString buildingBIN(const BuildingRow& row);

Result createProperty(db::Database& report, const Request& request);

// The texts the window shows for the outcomes that write nothing (title "Invalid Selection").
QString alreadyInFileMessage(const QString& number, const QString& name);
QString binTwiceMessage(const QString& bin);

}  // namespace propertyfromlist
