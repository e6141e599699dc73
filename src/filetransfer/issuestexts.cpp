/*
 * Builds the texts shown after a reconciliation finds issues. findingSentence turns the three
 * issue flags into one sentence, choosing among their eight combinations. issuesMessage wraps that
 * sentence with the submission warning, the support number and the Yes/No offer of the issues
 * report, with paragraphs separated by CRLF pairs.
 */
#include "filetransfer/issuestexts.h"

namespace issuestext {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

}  // namespace

QString findingSentence(bool invalidProjectID, bool dupeProps, bool missingHUDEvents) {
    const QString notListed =
        QStringLiteral("One or more properties has a CTCAC# that does not match any projects in the CTCAC database");
    const QString missing = QStringLiteral("is missing Tenant Certifications for the current HUD year");
    // Example: (true, true, false) gives the not-listed sentence followed by " and has duplicate
    // CTCAC#s.". (true, false, true) gives it followed by " and is missing ... as well.".
    if (invalidProjectID && dupeProps) {
        return notListed + (missingHUDEvents
                                ? QStringLiteral(", has duplicate CTCAC#s and ") + missing + QStringLiteral(" as well.")
                                : QStringLiteral(" and has duplicate CTCAC#s."));
    }
    if (invalidProjectID) {
        return notListed + (missingHUDEvents ? QStringLiteral(" and ") + missing + QStringLiteral(" as well.")
                                             : QStringLiteral("."));
    }
    if (dupeProps) {
        return missingHUDEvents ? QStringLiteral("One or more properties has has duplicate CTCAC#s and ") + missing +
                                      QStringLiteral(" as well.")
                                : QStringLiteral("One or more properties has duplicate CTCAC#s.");
    }
    // When all three flags are false the result is empty, and issuesMessage then begins with two
    // blank lines.
    return missingHUDEvents ? QStringLiteral("One or more properties ") + missing + QStringLiteral(".") : QString();
}

// supportPhone is inserted exactly as passed, followed by a period.
QString issuesMessage(bool invalidProjectID, bool dupeProps, bool missingHUDEvents, const QString& supportPhone) {
    return findingSentence(invalidProjectID, dupeProps, missingHUDEvents) + kCRLF + kCRLF +
           QStringLiteral("You won't be able to submit the report file until you correct the issue(s) cited above.") +
           kCRLF + kCRLF + QStringLiteral("If you have questions regarding this please contact Veltrane support at  ") +
           supportPhone + QStringLiteral(".") + kCRLF + kCRLF +
           QStringLiteral("Do you want to review the Issues report showing the problems?") + kCRLF + kCRLF +
           QStringLiteral("    Yes - Review the Issues report showing the problems.") + kCRLF +
           QStringLiteral("    No  - Do not review the issues at this time.") + kCRLF;
}

}  // namespace issuestext
