/*
 * Builds the editor's message texts by joining fixed sentences with CRLF line breaks, with
 * blankLine (two CRLFs) between paragraphs. The support advice, the warning that the
 * average-income change cannot be undone without support, and the remote-session offer are each
 * held once and reused by several messages. Some texts read a support phone or mailbox from the
 * settings through readSetting each time they are built, so they follow the settings current at
 * that moment.
 */
#include "propertyeditor/propertytexts.h"

#include <QStringList>

#include "common/settings.h"

namespace propertytext {

namespace {

const QString kAdvice = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");

const QString kCannotSetBack = QStringLiteral(
    "Please keep in mind that once converted to using 'Average Income' the property cannot be set back to either "
    "'20/50' or 40/60' without contacting Veltrane support.");

const QString kRemoteSession = QStringLiteral(
    "The conversion process can be quickly and easily handled over the phone via a remote access session to your "
    "computer initiated by our support technician.");

// Two CRLFs end a line and leave one empty line: the paragraph gap of every message here.
QString blankLine() { return kCRLF + kCRLF; }

}  // namespace

// number fills %1 and procedure fills %2; accessError(7, "Form_Load") ends its first paragraph
// with (Error 7, frmProperty\Form_Load), and the shared advice follows.
QString accessError(int number, const QString& procedure) {
    return QStringLiteral(
               "There appears to be a problem accessing the database.Try closing and re-starting the Veltrane "
               "software.(Error %1, frmProperty\\%2)")
               .arg(number)
               .arg(procedure) +
           blankLine() + kAdvice;
}

// The error number is fixed in the text, so only the procedure is filled in; the closing advice is
// written out here, with no comma after persists, so kAdvice is not reused.
QString unrecognizedFormatError(const QString& procedure) {
    return QStringLiteral(
               "There appears to be a problem accessing the database.Try closing and re-starting the Veltrane "
               "software.(3343, frmProperty\\%1).")
               .arg(procedure) +
           blankLine() +
           QStringLiteral(
               "If the problem persists please contact Veltrane support at the numbers found in the Help\\About menu "
               "at the top of the Home Page.");
}

// Ten lines joined by CRLF: the two names indented four blanks, the empty entries giving blank
// lines, and one more CRLF after the last line.
QString nameReplacementQuestion(const QString& pickedName, const QString& currentName) {
    const QStringList lines{QStringLiteral("The HUD Designated Property Name:"),
                            QStringLiteral("    ") + pickedName,
                            QString(),
                            QStringLiteral("Does not match the current Property Name of:"),
                            QStringLiteral("    ") + currentName,
                            QString(),
                            QStringLiteral("Do you want to replace the Property Name?"),
                            QString(),
                            QStringLiteral("    YES - Replace the Property Name"),
                            QStringLiteral("    NO  - Leave the Property Name as is")};
    return lines.join(kCRLF) + kCRLF;
}

// The support phone is read from the settings each time the text is built; the two answer lines
// end the text with no line break after them.
QString designatedProjectQuestion(const QString& projectID) {
    return QStringLiteral("The Project ID entered (") + projectID +
           QStringLiteral(") for this property does not match a designated HUD ID in Veltrane's property database.") +
           blankLine() +
           QStringLiteral(
               "If you don't re-set the Project ID for the current property to the designated HUD Project ID you'll "
               "continue to be prompted until it's been set.") +
           blankLine() +
           QStringLiteral(
               "If you have any question regarding the designated HUD Project ID please contact Veltrane support "
               "immediately at  ") +
           readSetting(QStringLiteral("Support"), QStringLiteral("Phone")) + QStringLiteral(".") + blankLine() +
           QStringLiteral("Do you want to select a designated ID from the Veltrane property list?") + blankLine() +
           QStringLiteral("    Yes - Select an ID from the property list") + kCRLF +
           QStringLiteral("    No - Keep the current ID");
}

// caMode picks the mailbox key, HUDHelpMail when true and RAZHelpMail otherwise; the four
// paragraphs, the last two shared with averageIncomeQuestion, are separated by blank lines, with
// none after the last.
QString conversionNotice(const QString& currentElection, bool caMode) {
    const QStringList paragraphs{
        QStringLiteral("To convert the current property to utilize the 'Average Income' Federal Income Designation "
                       "(Minimum Set-Aside) for this project from the current ") +
            currentElection +
            QStringLiteral(" set-aside, as allowed in IRS Form 8609 (Rev. 05-2018), you must contact Veltrane "
                           "Compliance technical support at ") +
            readSetting(QStringLiteral("Support"),
                        caMode ? QStringLiteral("HUDHelpMail") : QStringLiteral("RAZHelpMail")) +
            QStringLiteral("."),
        QStringLiteral("Converting to the 'Average Income' set-aside requires creating a new End of Year (RAZ) "
                       "database file that does not contain any tenant certification data that was entered into the "
                       "RAZ software and subsequently submitted to Veltrane prior to the date the project converted  "
                       "to using the 'Average Income' designation."),
        kCannotSetBack,
        kRemoteSession,
    };
    return paragraphs.join(blankLine());
}

// storedElection is quoted twice, in the opening sentence and in the closing question; the shared
// warning and remote-session paragraphs sit between them.
QString averageIncomeQuestion(const QString& storedElection) {
    return QStringLiteral("You have elected to change the Set-Aside for this property from '") + storedElection +
           QStringLiteral("'  TO  'Average Income'.") + blankLine() +
           QStringLiteral(
               "Keep in mind that if you change the set-aside to 'Average Income' when adding or editing "
               "certifications you will need to manually enter a set-aside election of (20% to 80%) in the Tenant "
               "Certification (TIC) screen.") +
           blankLine() + kCannotSetBack + blankLine() + kRemoteSession + blankLine() +
           QStringLiteral("Do you want to switch the current '") + storedElection +
           QStringLiteral("' election to 'Average Income'?");
}

// Indexes 51 and 52 have their own texts; every other index, 53 included, gets the previous-year
// text.
QString countExceedsTotal(int index) {
    switch (index) {
        case 51:
            return QStringLiteral("'Total Tax Credit Units at ALLOCATION' cannot exceed 'Total Units in the Project'.");
        case 52:
            return QStringLiteral(
                "'Total Units Currently QUALIFIED as Tax Credit Units' cannot exceed 'Total Units in the Project'.");
        default:
            return QStringLiteral(
                "'Total Units QUALIFIED as Tax Credit Units in The Previous Year' cannot exceed 'Total Units in the "
                "Project'.");
    }
}

// deleteAffiliateQuestion("Owner", "X") reads: Do you want to delete the Owner 'X'?
QString deleteAffiliateQuestion(const QString& title, const QString& name) {
    return QStringLiteral("Do you want to delete the ") + title + QStringLiteral(" '") + name + QStringLiteral("'?");
}

// Each property name takes its own line; the CRLF after the list leaves one blank line before the
// closing sentence, and an empty list leaves two.
QString referencedAffiliateWarning(const QString& title, const QString& name, const QStringList& properties) {
    QString list;
    for (const QString& property : properties) {
        list += property + kCRLF;
    }
    return QStringLiteral("The ") + title + QStringLiteral(" '") + name +
           QStringLiteral("' is referenced by the Properties:") + blankLine() + list + kCRLF +
           QStringLiteral("Deleting this ") + title +
           QStringLiteral(" will remove the references from these properties.");
}

}  // namespace propertytext
