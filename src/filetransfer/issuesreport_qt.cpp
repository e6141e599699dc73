#include "filetransfer/issuesreport_qt.h"

#include "filetransfer/issuesreport.h"
#include "filetransfer/reconcile.h"
#include "platform/apperror.h"
#include "platform/paths.h"
#include "platform/reportengine/reportengine_qt.h"
#include "platform/ui.h"

bool gShowPropertyIssuesReport() {
    const std::filesystem::path pdf = paths::join(paths::programFolder(), issuesreport::kPdfFile);
    try {
        reportengine::Content content;
        {
            db::Database findings = db::Database::open(reconcile::reconcileFile(), true);
            content = issuesreport::propertyIssuesContent(findings);
        }
        // A viewer still showing the last report keeps its copy; the file is replaced all the same.
        reportengine::exportPdf(content, pdf);
        ui::doEvents();
        if (!ui::shellOpen(paths::fromPath(pdf))) {
            // Without a viewer the user would see nothing at all: say where the report is.
            ui::msgBox(QStringLiteral("The issues report was saved as '") + paths::fromPath(pdf) +
                           QStringLiteral("', but no program to show PDF documents could be started. Open that "
                                          "file with a PDF viewer to see the issues."),
                       ui::vbOKOnly | ui::vbExclamation, issuesreport::kTitle);
            return false;
        }
        ui::doEvents();
        return true;
    } catch (const AppError& e) {
        ui::msgBox(QStringLiteral("The issues report '") + paths::fromPath(pdf) +
                       QStringLiteral("' could not be made (") + e.description + QStringLiteral(")."),
                   ui::vbOKOnly | ui::vbExclamation, issuesreport::kTitle);
        return false;
    }
}
