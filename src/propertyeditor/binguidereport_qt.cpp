/*
 * Shows the BIN guide for one entry in a print preview. binguide::content builds the report from
 * the number, the name and the building rows. A report-engine error does not propagate; it ends in
 * the shared report-problem message.
 */
#include "propertyeditor/binguidereport_qt.h"

#include "common/reportgeneratorproblem.h"
#include "platform/apperror.h"
#include "platform/reportengine/reportengine_qt.h"
#include "platform/ui.h"
#include "propertyeditor/binguide.h"

void gShowBINGuideReport(QWidget* parent, const QString& number, const QString& name,
                         const std::vector<propertyfromlist::BuildingRow>& buildings) {
    try {
        reportengine::preview(binguide::content(number, name, buildings), binguide::kWindowTitle,
                              reportengine::Zoom::fitWidth(), parent);
        ui::doEvents();
    } catch (const AppError&) {
        gTellReportGeneratorProblem();
    }
}
