#pragma once
// The checks the Transfer command makes before it prepares a report file for sending: what it
// reads of the report file and the texts of its refusals and questions.

#include <QString>
#include <vector>

#include "platform/db/database.h"

namespace sendcheck {

// A property as the walk of the checks sees it, in the order of names.
struct PropertyToSend {
    int propNumber = 0;
    QString name;
    QString state;
    QString pinFormatStatus;
    int badBins = 0;  // buildings whose BINFormatStatus is "X"
};

std::vector<PropertyToSend> propertiesInNameOrder(db::Database& report);

struct Message {
    QString title;
    QString text;
    int style = 0;
};

Message maryland();
Message autoUpdateOff();
Message noData();
Message missingName();
Message missingState(const QString& propertyName);
Message badCTCACFormat(const QString& propertyName);
Message notDesignatedHUDProject(const QString& projectID, const QString& propertyName, const QString& supportPhone);
// The Hawaii check cannot be made without the RAZ state list.
Message hudListUnavailable();
Message badBins(const QString& propertyName, int count);
Message missingInformation();
// "Access Error" for the report file `dbFullPath`, naming error `number`.
Message accessError(const QString& dbFullPath, int number);

}  // namespace sendcheck
