#pragma once
// The BIN guide ("BINGuide.rpt"): for the entry under review, the buildings as they stand (the
// BIN the list proposes, the one put beside it, and the one that will be added) and how BINs are
// formed and which to use.

#include <QString>
#include <vector>

#include "platform/reportengine/reportcontent.h"
#include "propertyeditor/propertyfromlist.h"

namespace binguide {

inline const QString kWindowTitle = QStringLiteral("HUD Report: All Certs");

reportengine::Content content(const QString& number, const QString& name,
                              const std::vector<propertyfromlist::BuildingRow>& buildings);

}  // namespace binguide
