/*
 * Holds the fixed wording of the technical-support window and maps pane indexes to it. readMe and
 * readMeHeading share one index scheme, 0 to 2, and both return an empty string for any other
 * index, so an unknown index needs no check by the caller. The notices take no input. The two
 * failure messages embed the support address the caller passes, between square brackets, after a
 * fixed tag that tells a connection failure from an upload failure.
 */
#include "support/techsupporttexts.h"

namespace techsupporttext {

namespace {

// Text of pane 0. The doubled spaces in the closing line are part of the text as shown.
const QString kWindowsConfiguration = QStringLiteral(
    "Problems with Windows security protocols configuration include:\n"
    "\n"
    "1. Links to an RAZ database file that has been used for a long time are suddenly broken.\n"
    "\n"
    "2. The computer suddenly asks for an administrative password that you do not have.\n"
    "\n"
    "3. An RAZ file cannot be reached because a network shared drive cannot be navigated to.\n"
    "\n"
    "These problems come from how the Windows security protocols are implemented on your computer, and only your "
    "IT department can rectify them.\n"
    "\n"
    "Click the [Install & Config For Your IT Department] button for documents to give to your IT department.\n"
    "\n"
    "BOOKING  AN  APPOINTMENT  MAY  BE  NECESSARY");

// Text of pane 1. The capitalised phrases and the closing line are shown exactly as written.
const QString kSoftwareTraining = QStringLiteral(
    "Training requests from the many California users take a significant amount of time, so the response to a "
    "training request WILL BE SIGNIFICANT and needs an appointment.\n"
    "\n"
    "Please ask your organization's training department, your compliance managers or other experienced users of "
    "the software first.\n"
    "\n"
    "A 126-page user guide is under the Help menu of the main window, also as separate chapters, and help is "
    "offered on the screens themselves. Parts of the guide may look outdated, but they remain useful.\n"
    "\n"
    "All help is in PDF and can be printed whole or by chapter.\n"
    "\n"
    "BOOKING  AN  APPOINTMENT  WILL  BE  NECESSARY");

// Text of pane 2. Its paragraphs are separated by blank lines, like the other panes.
const QString kSettingAppointments = QStringLiteral(
    "Appointments are made through the Microsoft Bookings web-based scheduling tool instead of telephone calls.\n"
    "\n"
    "The date and time your request is received are entered into a database, so that requests are answered in "
    "the order they arrive. An e-mail answer follows within 24 to 48 hours: a direct answer, a question for more "
    "information, or a link to the Bookings site.\n"
    "\n"
    "Appointments last 30 minutes. Please make only one booking at a time: of bookings made one after the other, "
    "all but the first are cancelled.\n"
    "\n"
    "The call may come a little before or after the booked time. Appointments not completed on their day are "
    "rescheduled, and a new Bookings link is sent to you by e-mail.");

}  // namespace

// Returns the constant for indexes 0, 1 and 2. Any other value, such as -1 or 3, falls to default
// and yields an empty QString, so the pane shows nothing.
QString readMe(int box) {
    switch (box) {
        case 0:
            return kWindowsConfiguration;
        case 1:
            return kSoftwareTraining;
        case 2:
            return kSettingAppointments;
        default:
            return {};
    }
}

// Must keep the same index order as readMe so that each pane's heading matches its text.
QString readMeHeading(int box) {
    switch (box) {
        case 0:
            return QStringLiteral("WINDOWS CONFIGURATION");
        case 1:
            return QStringLiteral("SOFTWARE TRAINING");
        case 2:
            return QStringLiteral("SETTING APPOINTMENTS");
        default:
            return {};
    }
}

// The embedded line breaks fix where the three lines break; nothing here wraps the text otherwise.
QString historicalNotice() {
    return QStringLiteral(
        "There is an easier way to submit your HUD\n"
        "data to Veltrane whether your using the\n"
        "XML import or manual entry process.");
}

QString addPropertyNotice() {
    // The notice of the add-property panel. Its example and its breakdown of the number's parts
    // are fixed text, with paragraphs separated by a blank line.
    return QStringLiteral(
        "Requests to add properties to the CTCAC database are processed within 24 to 48 hours after they arrive. "
        "The added properties are downloaded automatically the next time the program is opened.\n"
        "\n"
        "Enter the CTCAC# with its dashes, as in CA-2020-12301:\n"
        "CA = State Code\n"
        "2020 = Year of Allocation\n"
        "123 = CTCAC Application Number\n"
        "01 = Sequential value to reach the 11-character requirement (9 digits and 2 hyphens)");
}

// The result ends with the given address wrapped in brackets; an empty address leaves "[]".
QString noConnection(const QString& supportMail) {
    return QStringLiteral(
               "(No CONNECTION) Error. Please wait a brief time and try again. If the problem persists contact "
               "Veltrane Tech Support at [") +
           supportMail + QStringLiteral("]");
}

// Identical to noConnection except for the leading tag, so the user can tell a failed upload from
// a failed connection.
QString uploadFailed(const QString& supportMail) {
    return QStringLiteral(
               "(UPLOAD FAILED) Error. Please wait a brief time and try again. If the problem persists contact "
               "Veltrane Tech Support at [") +
           supportMail + QStringLiteral("]");
}

}  // namespace techsupporttext
