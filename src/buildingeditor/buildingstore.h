#pragma once
// Reading and writing one building of the report file for the building windows. A window edits a
// copy of the row; OK hands the fields it shows to saveBuilding, which writes them in one
// transaction with the property's marks, so that a refused or failed save leaves the file as it was.

#include <QString>
#include <map>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/value.h"

namespace buildingstore {

// Field name -> value; the names are the [Buildings] columns.
using Fields = std::map<QString, db::Value>;

// The stored row of (propNumber, bin), the BIN compared without regard to letter case; nothing
// when the file holds no such building.
std::optional<Fields> loadBuilding(db::Database& db, int propNumber, const QString& bin);

struct SaveRequest {
    bool adding = false;  // a new building; otherwise the stored building `storedBIN`
    int propNumber = 0;
    QString projectID;
    QString storedBIN;  // the BIN the window was opened on (editing)
    Fields fields;      // what the window shows, BldgNumber among them
};

enum class SaveResult {
    Saved,
    DuplicateBIN,  // another building of the property has the BIN, in any letter case
    BuildingGone,  // the building being edited is no longer in the file
    PropertyGone,  // the property is no longer in the file
};

// True when the request stores the building under a BIN other than the one it was opened on
// (letter case aside): a new building, or a renumbered one.
bool isNewBIN(const SaveRequest& request);

// Writes the building: a new row, or the stored row updated in place (a renumbered building's
// units, certifications, members and their codes follow its BIN through the file's relations).
// Adds ProjectID, PropNumber, RecordSource "Original" and RecordDate (today) to the fields, marks
// the property for a new HUD scan (HUDVerifyRan False) and stamps its FileSavedDate. All in one
// transaction: anything but Saved, or an error, leaves the file as it was.
SaveResult saveBuilding(db::Database& db, const SaveRequest& request);

}  // namespace buildingstore
