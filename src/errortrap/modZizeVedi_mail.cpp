// The error mail: the user's mail program opens a message to the configured address that carries
// the error's log block as its text (a mailto: link cannot carry an attachment).
#include <QUrl>

#include "errortrap/modZizeVedi_log.h"
#include "errortrap/modZizeVedi_messages.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/ui.h"

using namespace modZizeVedi;

namespace {

QString noteText() {
    const ErrorLevel& e = state().fsErr[0];
    return trapTitle() + QStringLiteral(" reports error ") + QString::number(e.number) + QStringLiteral(" (") +
           e.description + QStringLiteral(")") + QStringLiteral(" occured in ") + program().exeName +
           QStringLiteral(". The attached log file has complete details.");
}

QString encoded(const QString& text, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

}  // namespace

namespace modZizeVedi {

// The mailto: link of the current error. Every part is percent-encoded, so an address or a text
// cannot add recipients or headers of its own.
QString errorMailUrl() {
    const QString subject = QStringLiteral("Remote Error Report From ") + program().exeName;
    const QString body = noteText() + QStringLiteral("\r\n\r\n") + gBuildErrorLogBlock();
    return QStringLiteral("mailto:") + encoded(state().settings.fsMailAddress, "@") + QStringLiteral("?subject=") +
           encoded(subject) + QStringLiteral("&body=") + encoded(body);
}

}  // namespace modZizeVedi

void gSendErrorMail() {
    try {
        if (ui::hasBackend()) {
            ui::shellOpen(errorMailUrl());
        }
    } catch (...) {
        // A mail that cannot be sent leaves no trace.
    }
}
