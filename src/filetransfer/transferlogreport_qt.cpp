/*
 * Opens the log, builds the report and shows its preview; any AppError along the way is reported
 * to the user and returns false.
 */
#include "filetransfer/transferlogreport_qt.h"

#include "common/reportgeneratorproblem.h"
#include "filetransfer/transferlog.h"
#include "filetransfer/transferlogreport.h"
#include "platform/apperror.h"
#include "platform/reportengine/reportengine_qt.h"
#include "platform/ui.h"

bool gShowTransferLogReport(QWidget* parent) {
    try {
        reportengine::Content content;
        {
            db::Database log = transferlog::openTransferLog();
            content = transferlogreport::transferLogContent(log);
        }
        reportengine::preview(content, transferlogreport::kWindowTitle, reportengine::Zoom::fitWidth(), parent);
        ui::doEvents();
        return true;
    } catch (const AppError&) {
        gTellReportGeneratorProblem();
        return false;
    }
}
