#pragma once
// The reports of the report window, each read from its database and laid out as report content:
// the three HUD tenant-demographics reports from a HUD report database, the general information,
// building and unit-certification reports of one property from the report file, and the 538
// report from the 538 report database.

#include <QString>

#include "platform/db/database.h"
#include "platform/reportengine/reportcontent.h"

namespace reportcontent {

enum class HudReport { AllCertifications, MissingData, VacantUnits };

// The title of each report, on every page and on its preview window.
QString title(HudReport which);
inline const QString kGeneralInformationTitle = QStringLiteral("General Information");
inline const QString kBuildingInformationTitle = QStringLiteral("Building Information");
inline const QString kUnitCertificationsTitle = QStringLiteral("Unit/Events");
inline const QString k538Title = QStringLiteral("538 Report");

// Per property and building: the units, and each certification with its household members
// (the vacant-units report: the vacant units and their certifications). "X" marks missing data.
reportengine::Content hudReport(db::Database& hud, HudReport which);

reportengine::Content generalInformation(db::Database& reportFile, int propNumber);
reportengine::Content buildingInformation(db::Database& reportFile, int propNumber);
reportengine::Content unitCertifications(db::Database& reportFile, int propNumber);
// `year`: the year the table was built for, named when it holds no row.
reportengine::Content report538(db::Database& the538, const QString& year);

}  // namespace reportcontent
