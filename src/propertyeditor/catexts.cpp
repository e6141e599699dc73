/*
 * Builds the California property editor's longer message and help texts from fixed wording and the
 * caller's values. Lines are joined with CRLF, blankLine separates paragraphs, and kAdvice closes
 * both file-error messages. The functions keep no state; they only return text for the caller to
 * show.
 */
#include "propertyeditor/catexts.h"

#include <QStringList>

namespace catext {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Two CRLFs end the current line and leave one empty line, so paragraphs stand apart.
QString blankLine() { return kCRLF + kCRLF; }

// Each item becomes one line ending with CRLF, the last included. An empty QString item gives an
// empty line.
QString lines(const QStringList& each) { return each.join(kCRLF) + kCRLF; }

// The shared closing paragraph of accessError and loadProblem.
const QString kAdvice = QStringLiteral(
    "If the problem persists, please contact Veltrane support at the numbers found in the Help\\About menu at the "
    "top of the Home Page.");

}  // namespace

QString ctcacHelp() {
    // One line per item: the heading and instruction, a blank line, the format heading and its two
    // parts, then the worked example CA-2010-140 indented by 29 spaces.
    return lines({QStringLiteral("VIZO#"),
                  QStringLiteral("Enter the project number assigned to the property by VIZO. "), QString(),
                  QStringLiteral("VIZO# Format"), QStringLiteral("The VIZO# must be formatted as CA-YYYY-PPP  where:"),
                  QStringLiteral("   - YYYY is the four digit allocation year"),
                  QStringLiteral("   - PPP is the project specific number provided by VIZO"),
                  QStringLiteral("\t           \t\t\t\t\tmore...\t"), QString(),
                  QStringLiteral("For example: A project allocated in 2010 with a VIZO application "),
                  QStringLiteral("number of 140 would look like this:"), QString(),
                  QString(29, QLatin1Char(' ')) + QStringLiteral("CA-2010-140")});
}

QString affiliateHelp() {
    // Each list item is one output line, so the long sentences break where the items end. The
    // empty items give the blank lines between paragraphs.
    return lines({QStringLiteral("=======  HELP For Affiliate Organizations ======= "), QString(),
                  QStringLiteral("If you're managing multiple properties in the current Report file, you can have "
                                 "multiple affiliated "),
                  QStringLiteral("Management Companies, Owners and General Partners."), QString(),
                  QStringLiteral("All affiliated organizations in this report file are managed from this Property form "
                                 "regardless of what "),
                  QStringLiteral("property is currently loaded. For example, you can associate the same Owner or "
                                 "General Partner"),
                  QStringLiteral("with different properties."), QString(),
                  QStringLiteral("Use the ADD and EDIT buttons to work with the different organizations. You can add "
                                 "as many "),
                  QStringLiteral("organizations as you like.")});
}

// The project ID is quoted at the start. The support phone the caller passes ends the last
// paragraph.
QString storedCTCACInvalid(const QString& projectID, const QString& supportPhone) {
    return QStringLiteral("'") + projectID +
           QStringLiteral("' for this property cannot be located in the CTCAC database.") + blankLine() +
           QStringLiteral("If you don't reconcile the problem you won't be able to submit the file to Veltrane.") +
           blankLine() + QStringLiteral("If you have questions regarding this please contact Veltrane support at  ") +
           supportPhone + QStringLiteral(".");
}

// The load's variant of the Yes/No question. Next to notListedAtSave, only the wording of the
// question and its Yes and No lines differs.
QString notListedAtLoad(const QString& projectID) {
    return QStringLiteral("The CTCAC#: '") + projectID +
           QStringLiteral(
               "' does not match any projects in the CTCAC database.Do you want to select a property from "
               "the CTCAC database? ") +
           blankLine() + QStringLiteral("    Yes - Select a property from the CTCAC database.") + kCRLF +
           QStringLiteral("    No - Keep the CTCAC#. I'll re-set it later.");
}

QString notListedAtSave(const QString& projectID) {
    return QStringLiteral("The CTCAC#: '") + projectID +
           QStringLiteral(
               "' does not match any projects in the CTCAC database. Do you want to select a property "
               "from the CTCAC database? ") +
           blankLine() + QStringLiteral("    Yes - Select an CTCAC# from the CTCAC database list.") + kCRLF +
           QStringLiteral("    No  - Keep the CTCAC# I'll re-set it later.");
}

// Each name appears twice: the typed name in the first and third paragraphs, the listed one in the
// second and third. The contact block is three tab-indented lines from kComplianceName,
// kCompliancePhone and kComplianceMail; the last has no trailing line break.
QString nameReplaced(const QString& typedName, const QString& listedName) {
    return QStringLiteral("The Property name entered: '") + typedName +
           QStringLiteral("' is not associated with the current CTCAC#.") + blankLine() +
           QStringLiteral(
               "According to the regulatory agreement, Form B\u2019s, etc. the project name is listed as '") +
           listedName + QStringLiteral("' and cannot be changed.") + blankLine() + QStringLiteral("'") + typedName +
           QStringLiteral("' will be replaced with '") + listedName + QStringLiteral("'.") + blankLine() +
           QStringLiteral("If you have any questions regarding the property name, please contact:") + kCRLF +
           QStringLiteral("\tCTCAC compliance manager") + kCRLF + QStringLiteral("\t") + kComplianceName + kCRLF +
           QStringLiteral("\t") + kCompliancePhone + kCRLF + QStringLiteral("\t") + kComplianceMail;
}

// otherName is the property that already holds the ID. `adding` only chooses between the two
// closing sentences.
QString duplicateProjectID(const QString& projectID, const QString& otherName, bool adding) {
    return QStringLiteral("The ProjectID: '") + projectID + QStringLiteral("' already exists in the Property: '") +
           otherName + QStringLiteral("'.") + blankLine() +
           (adding ? QStringLiteral("Please enter a different CTCAC#")
                   : QStringLiteral("Please enter a different CTCAC#."));
}

// otherProjectID is the CTCAC# of the property that already carries this name.
QString duplicateName(const QString& name, const QString& otherProjectID) {
    return QStringLiteral("The Property: '") + name +
           QStringLiteral("' already exists in the report file with a CTCAC# of: '") + otherProjectID +
           QStringLiteral("'.") + blankLine() + QStringLiteral("Please enter a different Property name.");
}

QString affiliatesMissing() {
    // Two paragraphs: the notice about the highlighted boxes, then the question whether to go on
    // without them.
    return QStringLiteral("Information highlighted in BLUE is requested.") + blankLine() +
           QStringLiteral("Do you wish to proceed without providing the information?");
}

// newFile picks the wording of the No line. The text ends with a CRLF after the Cancel line.
QString verifyNewPropertyDeletion(bool newFile) {
    return QStringLiteral("Do you want to DELETE the NEW PROPERTY you just loaded?") + blankLine() +
           QStringLiteral("   Yes - DELETE the Newly loaded Property") + kCRLF +
           (newFile ? QStringLiteral("   No - KEEP the NEW FILE but don't save any changes I just made")
                    : QStringLiteral("   No - KEEP the new Property but don't save changes I just made")) +
           kCRLF + QStringLiteral("   Cancel - Return to the Property screen") + kCRLF;
}

QString accessError(int number, const QString& reportFile) {
    QString what;
    // 3024 and 3043 each get their own wording; any other number gets the locked-or-unavailable
    // wording. Each wording starts with the quote that closes the report file's name.
    switch (number) {
        case 3024:
            what = QStringLiteral("' appears to be an invalid file or an unavailable location.");
            break;
        case 3043:
            what = QStringLiteral(
                "' appears unavailable because of a disk or network error which will cause the application to be "
                "unstable.");
            break;
        default:
            what = QStringLiteral("' appears to be locked or otherwise unavailable.");
            break;
    }
    // Example: accessError(3024, "R.dat") gives "'R.dat' appears to be an invalid file or an
    // unavailable location. Try closing and re-starting ... (Error 3024)", then a blank line, then
    // kAdvice.
    return QStringLiteral("'") + reportFile + what +
           QStringLiteral(" Try closing and re-starting the Veltrane software.(Error %1)").arg(number) + blankLine() +
           kAdvice;
}

QString loadProblem() {
    // The error code in this text is fixed, unlike accessError's, which is filled from its number.
    return QStringLiteral(
               "There was a problem loading the Property for editing. Try closing and re-starting the Veltrane "
               "software.(Error 3021-2)") +
           blankLine() + kAdvice;
}

QString deleteAffiliateQuestion(affiliates::Kind kind, int count, const QString& name) {
    struct Words {
        const char* what;      // "Management Company"
        const char* deleting;  // "Company"
        const char* link;      // "Management Company"
        const char* question;  // "Managment Company"
    };
    // Management Company and Owner are matched by name; any other kind takes the partner words.
    const Words words = kind == affiliates::Kind::MngmntComp
                            ? Words{"Management Company", "Company", "Management Company", "Managment Company"}
                        : kind == affiliates::Kind::Owner
                            ? Words{"Owner", "Owner", "Owner", "Owner"}
                            : Words{"Managing General Partner", "Partner", "Partner", "Managing General Partner"};
    // A count of 1 gives the singular sentence and "in that Property". Any other count, such as 3,
    // gives "There are (3) Properties ..." and "in those Properties".
    const QString first =
        count == 1
            ? QStringLiteral("There is (1) Property in the current Report file associated with this ")
            : QStringLiteral("There are (%1) Properties in the current Report file associated with this ").arg(count);
    return first + QLatin1String(words.what) + QStringLiteral(".") + blankLine() + QStringLiteral("Deleting this ") +
           QLatin1String(words.deleting) + QStringLiteral(" will remove the link to any ") + QLatin1String(words.link) +
           (count == 1 ? QStringLiteral(" in that Property.") : QStringLiteral(" in those Properties.")) + blankLine() +
           QStringLiteral("Are you sure you want to DELETE the ") + QLatin1String(words.question) +
           QStringLiteral(" '") + name + QStringLiteral("'?");
}

// currentElection names the present set-aside in the first paragraph, and supportMail is placed
// into the second. The rest of the text is fixed.
QString conversionNotice(const QString& currentElection, const QString& supportMail) {
    return QStringLiteral(
               "To convert the current property to utilize the 'Average Income' Federal Income Designation (Minimum "
               "Set-Aside) for this project from the current ") +
           currentElection +
           QStringLiteral(
               " set-aside, as allowed in IRS Form 8609 (Rev. 05-2018), you must contact Veltrane "
               "Compliance technical support at ") +
           supportMail + QStringLiteral(" or at ") + supportMail + QStringLiteral(".") + blankLine() +
           QStringLiteral(
               "Converting to the 'Average Income' set-aside requires creating a new or modifying an existing End of "
               "Year (RAZ) database file that does not contain any tenant certification data that was entered into "
               "the RAZ software and subsequently submitted to Veltrane prior to the date the project converted  to "
               "using the 'Average Income' designation.") +
           blankLine() +
           QStringLiteral(
               "Please keep in mind that once converted to using 'Average Income' the property cannot be "
               "set back to either '20/50' or 40/60' without contacting Veltrane support.") +
           blankLine() +
           QStringLiteral(
               "The conversion process can be quickly and easily handled over the phone via a remote "
               "access session to your computer initiated by our support technician.");
}

}  // namespace catext
