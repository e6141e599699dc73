#pragma once
// The property issues report: what the last reconciliation recorded in PropsReconcile.dat, laid out
// for the report engine: the CTCAC#s not on the state list, the CTCAC#s held twice, the properties
// without an active certification in the HUD year, and a summary line per property.

#include "platform/db/database.h"
#include "platform/reportengine/reportcontent.h"

namespace issuesreport {

inline const QString kTitle = QStringLiteral("Property Issues");
inline const QString kPdfFile = QStringLiteral("PropertyIssues.pdf");

reportengine::Content propertyIssuesContent(db::Database& reconcile);

}  // namespace issuesreport
