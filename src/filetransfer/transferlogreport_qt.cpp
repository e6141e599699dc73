#include "filetransfer/transferlogreport_qt.h"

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
        ui::msgBox(QStringLiteral("There is a problem with the report generator. Try closing and then re-starting "
                                  "the Veltrane software(Error -196344)\r\n\r\nIf the problem persists, please "
                                  "contact Veltrane support at the numbers found in the Help\\About menu at the top "
                                  "of the Home Page."),
                   ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
        return false;
    }
}
