/*
 * Builds every message text and log line the XML loader shows or records, as plain functions that
 * keep no state. Each function joins fixed sentences with the values it is given. The joins use a
 * single line break, a blank line between paragraphs, quoting in single quotes, and a closing line
 * naming the vendor to contact. The user texts end with advice on what to do next. The "...Log"
 * variants repeat the same facts in brackets, without advice, for the log database.
 */
#include "xmlimport/xmlloadmessages.h"

#include "xmlimport/xmlprescan.h"

namespace xmlmsg {

namespace {

// kBreak ends one line. kParagraph puts a blank line between paragraphs. Two kBreaks in a row give
// the same result as one kParagraph.
const QString kBreak = QStringLiteral("\n");
const QString kParagraph = QStringLiteral("\n\n");
// Closing paragraph shared by the texts that advise a restart: cannotReadText,
// reportFileInvalidText, importProblemText and stagingMissingText. stagingFormatText gets it
// through cannotReadText.
const QString kPersists = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");
// Vendor advice that names no vendor, used by invalidFormatText. The loader's event and building
// texts use vendorSupport instead, which names the vendor.
const QString kAskVendor = QStringLiteral(
    "For support on this issue, contact the vendor whose property management software program generated this XML "
    "file.");

// Wraps text in single quotes without escaping anything inside. For example, "Oak's Court" becomes
// 'Oak's Court'.
QString q(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// The vendor goes between quotes as given. The loader passes "Unknown" when the Project element
// has no VendorName, so the text then reads 'Unknown'.
QString vendorSupport(const QString& vendor) {
    return QStringLiteral("For support on this issue, contact the vendor '") + vendor +
           QStringLiteral("' whose software program generated this XML file.");
}

// Turns the election number into the label shown to the user: 50 gives "20/50" and 60 gives
// "40/60". Any other value gives an empty label, and the sentence in averageIncomeConversion then
// names no set-aside.
QString electionName(short election) {
    switch (election) {
        case 50:
            return QStringLiteral("20/50");
        case 60:
            return QStringLiteral("40/60");
        default:
            return {};
    }
}

}  // namespace

// Joins the parts with single line breaks, so an empty QString in the list becomes a blank line.
// For example, {"a", QString(), "b"} gives "a\n\nb".
QString lines(const QStringList& parts) { return parts.join(kBreak); }

// After the paragraph, two kBreaks leave a blank line. The text then ends with one tab-indented
// list item for Adjustment.
QString invalidEventTypesText() {
    return QStringLiteral(
               "The XML file you are importing has the following Event Type(s) that will not be imported because "
               "they are not valid Events for either LIHTC Compliance monitoring or HUD tenant demographic data "
               "collection.") +
           kParagraph + QStringLiteral("All other event types in the file will be imported.") + kBreak + kBreak +
           QStringLiteral("\t- Adjustment ");
}

// Asked as a question. Only the file name varies, and it is quoted.
QString averageIncomeQuestion(const QString& fileName) {
    return QStringLiteral("The XML file ") + q(fileName) +
           QStringLiteral(
               " is valid but contains certification records that include 'Average Income Set-Aside' "
               "elections.") +
           kParagraph + QStringLiteral("Do you want to import the data as 'Average Income'?");
}

// caEdition chooses which support mailbox is named. The current election is spelled out through
// electionName, so 50 reads "from the current 20/50 set-aside".
QString averageIncomeConversion(const QString& fileName, short election, bool caEdition) {
    const QString mailbox = caEdition ? QStringLiteral("cahelp@dovrekin.com") : QStringLiteral("razhelp@dovrekin.com");
    return QStringLiteral("The XML file ") + q(fileName) +
           QStringLiteral(
               " is valid but contains certification records that include 'Average Income Set-Aside' "
               "elections.") +
           kParagraph +
           QStringLiteral(
               "To convert the current property to utilize the 'Average Income' Federal Income Designation "
               "(Minimum Set-Aside) for this project from the current ") +
           electionName(election) +
           QStringLiteral(" set-aside you must contact Veltrane Compliance technical support at ") + mailbox +
           QStringLiteral(".") + kParagraph +
           QStringLiteral(
               "Please keep in mind that once converted to using 'Average Income' the property cannot be set "
               "back to either '20/50' or 40/60' without contacting Veltrane support.") +
           kParagraph +
           QStringLiteral(
               "The conversion process can be quickly and easily handled over the phone via a remote access "
               "session to your computer initiated by our support technician.") +
           kParagraph + QStringLiteral("You will now be returned to the Main page.");
}

// Only the file name varies. The text ends in a question for a yes/no prompt.
QString verifyLoadXMLText(const QString& fileName) {
    return QStringLiteral("The XML file ") + q(fileName) +
           QStringLiteral(" is valid. Do you want to load the file now for processing?");
}

// The path comes first in quotes. stagingFormatText reuses this whole text for the staging
// database.
QString cannotReadText(const QString& path) {
    return q(path) +
           QStringLiteral(
               " appears to be incorrectly formatted. Try closing and re-starting the Veltrane software and "
               "then try to import the file again.(Error 62)") +
           kParagraph + kPersists;
}

// The file name stands alone on its own paragraph, between two blank lines.
QString verifyLoadFileText(const QString& fileName) {
    return QStringLiteral("Do you want to load for processing the XML file: ") + kParagraph + q(fileName) + kParagraph;
}

// lastImport is inserted exactly as the caller formatted it. This function does no date
// formatting.
QString reimportText(const QString& fileName, const QString& lastImport) {
    return QStringLiteral("The XML file ") + q(fileName) + QStringLiteral(" was last imported on ") + lastImport +
           QStringLiteral(".") + kParagraph + QStringLiteral("Do you want to import it again?");
}

// Shown after a load that ran to its end, pointing the user to the next step in the dialog.
QString loadedText(const QString& fileName) {
    return q(fileName) + QStringLiteral(" successfully loaded.") + kParagraph +
           QStringLiteral(
               "Please review the Project information shown below in 'Part 3' and if correct select the "
               "'Process XML' button to complete the import process");
}

// Status line for a finished load. chosenAgainStatus differs only in its last clause.
QString loadCompletedStatus() {
    return QStringLiteral(
        "XML File loading completed. If the project information shown is correct, select 'Process XML' to complete "
        "the import of the report file.");
}

QString chosenAgainStatus() {
    return QStringLiteral(
        "XML File loading completed. If the project information is correct, select 'Process XML' to finish "
        "importing the new data into the report file.");
}

// Folder and name arrive already joined and are quoted as one value.
QString reportFileInvalidText(const QString& folderAndName) {
    return q(folderAndName) +
           QStringLiteral(
               " appears to be an invalid file or an unavailable location. Try closing and re-starting the "
               "Veltrane software.(Error 3044)") +
           kParagraph + kPersists;
}

// The file name is set off on its own paragraph with a leading "> ", as in invalidFormatText.
QString smallFileText(const QString& fileName) {
    return QStringLiteral("The XML file selected is only '1 KB' in size and does not contain any data:") + kParagraph +
           QStringLiteral("> ") + fileName + kParagraph +
           QStringLiteral(
               "Try running the XML export from you management program again. If the problem persists "
               "contact the vendor whose property management software program generated this XML file.");
}

QString invalidFormatText(const QString& fileName) {
    return QStringLiteral("The XML file selected is not in a valid format and cannot be imported:") + kParagraph +
           QStringLiteral("> ") + fileName + kParagraph + kAskVendor;
}

// Each number is put in with arg. The reason is followed directly by "Line #", so any break
// between them must come from the reason text itself. The source text and URL each go on their own
// line.
QString parseErrorText(int code, const QString& reason, qint64 line, qint64 linePos, qint64 filePos,
                       const QString& sourceText, const QString& url) {
    return QStringLiteral("Your XML Document failed to loaddue the following error.") + kBreak +
           QStringLiteral("Error #: %1: ").arg(code) + reason + QStringLiteral("Line #: %1").arg(line) + kBreak +
           QStringLiteral("Line Position: %1").arg(linePos) + kBreak +
           QStringLiteral("Position In File: %1").arg(filePos) + kBreak + QStringLiteral("Source Text: ") + sourceText +
           kBreak + QStringLiteral("Document URL: ") + url;
}

// Fixed text with no values, closed by the shared restart paragraph.
QString importProblemText() {
    return QStringLiteral(
               "There is a problem importing the XML data. Try closing and re-starting the Veltrane software and then "
               "try to import the file again.(Error 3420)") +
           kParagraph + kPersists;
}

// The staging path is quoted and put at the front.
QString stagingMissingText(const QString& staging) {
    return q(staging) +
           QStringLiteral(
               " appears to be missing or in an unavailable file location. Try closing and re-starting the "
               "Veltrane software.(Error 3024)") +
           kParagraph + kPersists;
}

QString stagingFormatText(const QString& staging) { return cannotReadText(staging); }

// Same text as compactInUseText, with the staging path and the description passed through
// unchanged.
QString stagingInUseText(const QString& staging, const QString& description) {
    return compactInUseText(staging, description);
}

// The caller's number is printed in parentheses. For example, 28 gives "(Error 28)".
QString stagingUnwritableText(const QString& staging, int number) {
    return QStringLiteral("The XML file could not be loaded: ") + q(staging) +
           QStringLiteral(" could not be written, because the disk it is on is full or cannot be written (Error ") +
           QString::number(number) + QStringLiteral(").") + kParagraph +
           QStringLiteral("Make room on that disk and load the XML file again. The report file has not been changed.");
}

// The reason goes in parentheses right after the quoted path.
QString fileUnreadableText(const QString& path, const QString& reason) {
    return QStringLiteral("The XML file ") + q(path) + QStringLiteral(" could not be read (") + reason +
           QStringLiteral(").") + kParagraph +
           QStringLiteral("Make sure the file is still there and that you may read it, then load it again.");
}

// fileName is the property name read from the file, and entered is the user's text or its
// placeholder. The YES, NO and CANCEL lines match the answers propertyNameNew acts on.
QString conflictingNamesText(const QString& fileName, const QString& entered) {
    return lines(
        {QStringLiteral("The Property name found in the XML data file is:  "), QStringLiteral("  >") + fileName,
         QString(), QStringLiteral("It does not match the Property name that you entered:"),
         QStringLiteral("   >") + entered, QString(), QString(),
         QStringLiteral("Select the name you want to appear in the Veltrane software:"), QString(),
         QStringLiteral("  YES - Use the Property name from the XML file:"), QStringLiteral("   >") + fileName,
         QString(), QStringLiteral("  NO - Use the Property name that you entered here:"),
         QStringLiteral("   >") + entered, QString(), QStringLiteral("  CANCEL - Enter a different Property name")});
}

// boxText is shown untrimmed. When the box is empty, the arrow is followed by nothing.
QString noNameInFileText(const QString& boxText) {
    return lines({QStringLiteral("There is not a Property name in the XML file."), QString(),
                  QStringLiteral("  OK - Use the Property  ->") + boxText,
                  QStringLiteral("  CANCEL - Setup a different name.")});
}

// Despite its name, the parameter is the property name read from the file. YES and NO match the
// yes/no prompt in propertyNameCurrent.
QString verifyXMLFileText(const QString& fileName) {
    return lines({QStringLiteral("The data in the XML data file is for the Property: "),
                  QStringLiteral("   >") + fileName, QString(),
                  QStringLiteral("Do you want to import the XML data for this property?"),
                  QStringLiteral("   YES - Import tenant data from the XML file"),
                  QStringLiteral("   NO - Select a different XML file to import.")});
}

// The selected property appears twice, once in the sentence and once in the YES choice. Both times
// it is in single quotes.
QString selectedPropertyText(const QString& selected) {
    return lines({QStringLiteral("The XML file does not contain a Property name. You have selected '") + selected +
                      QStringLiteral("' as the Property to import XML data into."),
                  QString(), QStringLiteral("   YES - Import XML data into '") + selected + QLatin1Char('\''),
                  QStringLiteral("   NO - Select a different Property or add a new one")});
}

// The size is printed through xmlprescan::plainNumber and followed directly by "mb".
QString largeFileText(double megabytes) {
    return lines({QStringLiteral("The selected XML file is '") + xmlprescan::plainNumber(megabytes) +
                      QStringLiteral("mb' in size and may take awhile to load."),
                  QString(), QStringLiteral("Your patience is appreciated.")});
}

// The NO choice leads the loader to log the missing ID and use its temporary ID.
QString missingProjectIDText(const QString& fileName) {
    return lines({QStringLiteral("A Project ID was not found in the XML data file:"), QString(), fileName, QString(),
                  QStringLiteral("   YES - Enter a Project ID now"), QStringLiteral("   NO - You do not know the ID "),
                  QString(),
                  QStringLiteral("If you don't enter an ID now you can always update the Project ID in the Property "
                                 "form at a later time.")});
}

// Input-box prompt. It names no file.
QString projectIDPrompt() {
    return QStringLiteral(
        "Please enter a Project ID. If you don't have an ID at this time, you can enter a temporary one and change it "
        "later in the Property form.");
}

// The same text serves the start date and the end date. Only the word START or END changes, and it
// is shown to the user with OK and Cancel.
QString missingDateQuestion(bool start, const QString& fileName) {
    const QString which = start ? QStringLiteral("START") : QStringLiteral("END");
    return lines(
        {QStringLiteral("A 'Reporting Period ") + which + QStringLiteral(" Date' was not found in the XML data file: "),
         QString(), QStringLiteral("> ") + fileName, QString(),
         QStringLiteral("Please enter a reporting ") + which + QStringLiteral(" date now?")});
}

// Shown after the user declines or gives no date. The loader then stops.
QString missingDateFailure(bool start, const QString& fileName) {
    const QString which = start ? QStringLiteral("START") : QStringLiteral("END");
    return lines({QStringLiteral("XML data file failure for:"), QString(), QStringLiteral("> ") + fileName, QString(),
                  QStringLiteral("The file cannot be loaded until it has a 'Reporting Period ") + which +
                      QStringLiteral(" Date'")});
}

// Built with lines, with the vendor's support line as its last paragraph.
QString binNotFoundText(const QString& vendor) {
    return lines({QStringLiteral("There is a 'Building' record in the XML file but no 'BIN Number' was found for it."),
                  QString(), QStringLiteral("The import process cannot proceed."), QString(), vendorSupport(vendor)});
}

// One paragraph, not built with lines. The vendor line is appended after the sentence.
QString unitNumberNotFoundText(const QString& bin, const QString& vendor) {
    return QStringLiteral("There Is a 'Unit' record in the XML file for BIN '") + bin +
           QStringLiteral(
               "' but no 'Unit Number' was found for it. This Unit and any associated Unit Events will be "
               "not be imported. ") +
           vendorSupport(vendor);
}

// The user texts name BIN, unit and type in quotes and end with the vendor line. The matching
// "...Log" text below carries the same values in brackets.
QString missingEventDateText(const QString& bin, const QString& unit, const QString& type, const QString& vendor) {
    return QStringLiteral("No 'Event Date' was located for the event for BIN '") + bin +
           QStringLiteral("', Unit ID '") + unit + QStringLiteral("', Event Type '") + type +
           QStringLiteral("'. This event will be not be imported. ") + vendorSupport(vendor);
}

// Log form: the unit comes before the BIN, and each value sits in brackets.
QString missingEventDateLog(const QString& bin, const QString& unit, const QString& type) {
    return QStringLiteral("Missing [Event Date] for UnitNumber [") + unit + QStringLiteral("] in BIN [") + bin +
           QStringLiteral("] Event Type [") + type + QStringLiteral("]");
}

// The rejected date is quoted as read, so the user sees the text that failed to parse.
QString invalidEventDateText(const QString& date, const QString& bin, const QString& unit, const QString& type,
                             const QString& vendor) {
    return QStringLiteral("The 'Event Date' of '") + date + QStringLiteral("' for the event for BIN '") + bin +
           QStringLiteral("', Unit ID '") + unit + QStringLiteral("', Event Type '") + type +
           QStringLiteral("' is not a valid date. This event will be not be imported. ") + vendorSupport(vendor);
}

// Puts the invalid date first, in brackets, ahead of unit, BIN and type.
QString invalidEventDateLog(const QString& date, const QString& bin, const QString& unit, const QString& type) {
    return QStringLiteral("Invalid [Event Date] of [") + date + QStringLiteral("] for UnitNumber [") + unit +
           QStringLiteral("] in BIN [") + bin + QStringLiteral("] Event Type [") + type + QStringLiteral("]");
}

// The event has no type, so the date identifies it instead.
QString missingEventTypeText(const QString& bin, const QString& unit, const QString& date, const QString& vendor) {
    return QStringLiteral("No 'Event Type' was located for the event for BIN '") + bin +
           QStringLiteral("', UnitNumber '") + unit + QStringLiteral("' dated '") + date +
           QStringLiteral("'. This event will be not be imported. ") + vendorSupport(vendor);
}

// Log form, matching missingEventTypeText.
QString missingEventTypeLog(const QString& bin, const QString& unit, const QString& date) {
    return QStringLiteral("Missing [Event Type] for UnitNumber [") + unit + QStringLiteral("] in BIN [") + bin +
           QStringLiteral("] dated [") + date + QStringLiteral("]");
}

// The unknown code is shown in double quotes. The other values are in single quotes.
QString unknownEventTypeText(const QString& type, const QString& bin, const QString& unit, const QString& date,
                             const QString& vendor) {
    return QStringLiteral("An unknown 'Event Type' of \"") + type + QStringLiteral("\" for an event for BIN '") + bin +
           QStringLiteral("', UnitNumber '") + unit + QStringLiteral("' dated '") + date +
           QStringLiteral("' was encountered. This event will be not be imported. ") + vendorSupport(vendor);
}

// Log form: the code comes first, then unit, BIN and date.
QString unknownEventTypeLog(const QString& type, const QString& bin, const QString& unit, const QString& date) {
    return QStringLiteral("Unknown [Event Type] of [") + type + QStringLiteral("] for UnitNumber [") + unit +
           QStringLiteral("] in BIN [") + bin + QStringLiteral("]  dated [") + date + QStringLiteral("]");
}

// The staging path is shown unquoted, and the description is followed directly by the closing
// text. stagingInUseText returns this same text.
QString compactInUseText(const QString& staging, const QString& description) {
    return QStringLiteral("RAZ Report File Name: ") + staging + kParagraph + description +
           QStringLiteral("' (error 3356)") + kParagraph;
}

}  // namespace xmlmsg
