#pragma once
// The BIN guide of the building review in a preview window ("HUD Report: All Certs"), from which
// it can be printed.

#include <QString>
#include <vector>

#include "propertyeditor/propertyfromlist.h"

class QWidget;

void gShowBINGuideReport(QWidget* parent, const QString& number, const QString& name,
                         const std::vector<propertyfromlist::BuildingRow>& buildings);
