/*
 * Builds the update check's message texts from fixed sentences joined with CRLF, where a blank
 * line is two kCRLF in a row. updateFailed, refusedDownload and accessError vary with their
 * arguments; updateStatus fills in the description's fields. refusedDownload and accessError
 * return "" for cases they do not cover, and callers test for that. Only accessError passes its
 * text through hometext::withAdvice.
 */
#include "updateclient/updatechecktexts.h"

#include "mainwindow/homepagetexts.h"

namespace updatetext {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// Shared by the communication-failure and update-failure messages; the trailing space lets the
// next sentence follow directly.
const QString kCompliance = QStringLiteral(
    "TO REMAIN IN COMPLIANCE you should make every effort to insure that the update process can be completed. ");

// The name goes in as given, so an empty name yields two adjacent quotes.
QString quoted(const QString& file) { return QStringLiteral("'") + file + QStringLiteral("'"); }

}  // namespace

QString updateStatus(const UpdateDescription& d) {
    // Fields appear exactly as read; an empty field leaves its label and a tab with nothing after
    // them.
    return QStringLiteral("There is an update for the Veltrane software: ") + kCRLF + kCRLF + QStringLiteral("Number:\t") +
           d.number + kCRLF + QStringLiteral("Version:\t") + d.version + kCRLF + QStringLiteral("Date:\t") +
           d.updateDate + kCRLF + QStringLiteral("Subject:\t") + d.subject + kCRLF + kCRLF + d.text + kCRLF + kCRLF;
}

QString downloadComplete() {
    return QStringLiteral(
               "The Veltrane software will close and automatically restart to complete the upgrade process. ") +
           kCRLF + kCRLF + QStringLiteral("Thank you for your patience.");
}

QString failureToCommunicate() {
    return QStringLiteral(
               "An internet connection with Veltrane could not be established so our web site could not be checked "
               "for updates.") +
           kCRLF + kCRLF + kCompliance +
           QStringLiteral(
               "If you continue to have this same connection problem please contact your organization's technical "
               "support for help in resolving the problem.");
}

QString updateFailed(const QString& supportAddress, const QString& reason) {
    const QString text =
        QStringLiteral("Updating of the Veltrane software failed. ") + kCRLF + kCRLF +
        QStringLiteral("A connection with our web site was made but the update process could not be completed. ") +
        kCRLF + kCRLF + kCompliance + QStringLiteral("If the problem persists please contact Veltrane support at ") +
        supportAddress +
        QStringLiteral(
            " or check the complete contact information found in the Help\\About menu at the top of the Home "
            "Page.");
    // With an empty reason the message ends at the support sentence; otherwise the reason follows
    // after a blank line.
    return reason.isEmpty() ? text : text + kCRLF + kCRLF + reason;
}

QString refusedDownload(const QString& file, const UpdateFetch& fetched) {
    const QString nothing = QStringLiteral(" Nothing was installed.");
    // Both signature cases share one text, with %1 filled by the fetch's own text ("Signature
    // missing" or "Signature not valid" from updatefetch).
    switch (fetched.status) {
        case UpdateFetch::SignatureMissing:
        case UpdateFetch::SignatureInvalid:
            return quoted(file) +
                   QStringLiteral(
                       " arrived from our web site but did not pass its signature check (%1): it may have been "
                       "damaged or changed on its way.")
                       .arg(fetched.text) +
                   nothing;
        // %1 is the fetch text, e.g. "Extraction (2)" for a zip result of 2.
        case UpdateFetch::ExtractionFailed:
            return quoted(file) +
                   QStringLiteral(" arrived from our web site but could not be unpacked (%1).").arg(fetched.text) +
                   nothing;
        case UpdateFetch::Ready:
        // These give "": a failed download's FTP text goes to the history row instead, so the
        // failure message carries no reason.
        case UpdateFetch::DownloadFailed:
            break;
    }
    return {};
}

QString accessError(const QString& file, int number) {
    // Begins with a space; the error tag is then appended with no space before it.
    const QString restart = QStringLiteral(" Try closing and re-starting the Veltrane software.");
    QString text;
    // Only the numbers below get a text; the splash check passes any other number to its error
    // trap.
    switch (number) {
        case 3051:
            text = quoted(file) + QStringLiteral(" appears to be locked or otherwise unavailable.") + restart +
                   QStringLiteral("(Error 3051, mGetUpdates)");
            break;
        case 3260:
            text = quoted(file) + QStringLiteral(" appears to be locked by another user or otherwise unavailable.") +
                   restart + QStringLiteral("(Error 3260)");
            break;
        case 70:
        // Both numbers get the same text and tag.
        case 75:
            text = quoted(file) + QStringLiteral(" appears to be locked or otherwise unavailable.") + restart +
                   QStringLiteral("(Error 70)");
            break;
        case 3734:
            text = quoted(file) + QStringLiteral(" appears to be an invalid file or an unavailable location.") +
                   restart + QStringLiteral("(Error 3734)");
            break;
        default:
            // Returns before withAdvice, so an unknown number stays "".
            return {};
    }
    return hometext::withAdvice(text);
}

// Fixed text; the caller shows it, opens the guide document and ends the program.
QString userRights() {
    return QStringLiteral("(Error: 58) Windows User Rights Conflict") + kCRLF + kCRLF +
           QStringLiteral(
               "There is an issue with the current Windows User Rights configuration for this computer that is "
               "causing a conflict with the Veltrane software. In most cases it can be easliy rectified.") +
           kCRLF + kCRLF +
           QStringLiteral(
               "The software will close and a PDF document that can be printed will open up immediately after closing "
               "this message box that will explain how to resolve the issue.");
}

}  // namespace updatetext
