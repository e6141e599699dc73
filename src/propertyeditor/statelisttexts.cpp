/*
 * Composes the window's message and help texts as QStrings. Multi-line texts are joined with CRLF
 * by lines, and an empty QString in the list becomes a blank line. The two access errors add the
 * support advice after a blank line. Each function pastes its arguments (file, number, name,
 * phone, error number) into fixed text and reads no setting or table.
 */
#include "propertyeditor/statelisttexts.h"

#include <QStringList>

#include "platform/paths.h"

namespace statelisttext {

namespace {

// Every joined text puts "\r\n" between parts, so code that splits these texts into lines must
// split on that pair.
const QString kCRLF = QStringLiteral("\r\n");

// join puts separators only between parts: {"a", QString(), "b"} gives "a\r\n\r\nb". A trailing
// QString() in a list therefore ends the text with one CRLF.
QString lines(const QStringList& parts) { return parts.join(kCRLF); }

// Two CRLFs leave one blank line between the message and the advice.
QString withSupportAdvice(const QString& text) {
    return text + kCRLF + kCRLF +
           QStringLiteral(
               "If the problem persists, please contact Veltrane support at the numbers found in the "
               "Help\\About menu at the top of the Home Page.");
}

}  // namespace

QString searchExample(int line, bool caMode) {
    switch (line) {
        case 1:
            return caMode ? QStringLiteral(
                                "For example, to search for a specific VIZO#, enter the entire number "
                                "'ca2010123'  (Dashes are not required) and then select the")
                          : QStringLiteral(
                                "For example, to search for a specific Project ID, enter the entire "
                                "number 'HI2010123'  (Dashes are not required) and then select the");
        case 4:
            return caMode ? QStringLiteral(
                                "'Find by VIZO#' button. You can also enter just the first part 'ca2010' "
                                "to bring up a list of all VIZO numbers starting with 'ca2010'.")
                          : QStringLiteral(
                                "'Find by Project ID' button. You can also enter just the first part "
                                "'HI2010' to bring up a list of all Project IDs starting with 'HI2010'.");
        case 2:
            return caMode ? QStringLiteral(
                                "To look up all of the Projects in San Francisco enter 'san fr' and then "
                                "select the 'Find By City' button. All the projects that start with "
                                "'san fr'")
                          : QStringLiteral(
                                "To look up all of the Projects in Honolulu enter 'hon' and then select "
                                "the 'Find By City' button. All the projects that start with 'hon'");
        case 3:
            // Only the California edition adds the hint about name, address and zip code.
            return caMode ? QStringLiteral(
                                "will be listed. You can do the same to look up by Project Name, Address "
                                "or Zip Code.")
                          : QStringLiteral("will be listed.");
        // Any other line number, 0 included, gives an empty text.
        default:
            return {};
    }
}

QString cantFindNotice() {
    // The first part is a lone blank and every text part starts with a blank. The QString() parts
    // make the blank lines, and the last one ends the notice with a CRLF.
    return lines({QStringLiteral(" "),
                  QStringLiteral(" If you're not able to locate the property data file you need in this "),
                  QStringLiteral(" database, you'll need to create a Technical Support ticket request. "), QString(),
                  QStringLiteral(" Once we recieve the request we will update the CTCAC database and it "),
                  QStringLiteral(" will be automaticaly downloaded to your computer the next time you "),
                  QStringLiteral(" open the software."), QString(),
                  QStringLiteral(" You will need to provide the CTCAC number in the correct format as well "),
                  QStringLiteral(" as the city the property is located in."), QString(),
                  QStringLiteral(" This is what the CTCAC# should look like: CA-2016-123"), QString(),
                  QStringLiteral(" We generally can get the update completed in 24-48 hours."), QString()});
}

QString buildingGridHelp() {
    // Parts that start with blanks continue the bullet above them, and the closing QString() ends
    // the help with a CRLF.
    return lines({QStringLiteral("Use this grid like an Excel spreadsheet. "),
                  QStringLiteral("- To change a BIN enter the different BIN in the 'Corrected BIN' "),
                  QStringLiteral("   column or replace the BIN in the 'VIZO BIN' column."),
                  QStringLiteral("- To delete a BIN select it and use the Delete key on your keyboard."),
                  QStringLiteral("- To add an additional BIN enter it in the 'VIZO BIN' column at the "),
                  QStringLiteral("   end of the list. "), QString(),
                  QStringLiteral("WHICH BIN IS ADDED TO THE REPORT FILE"),
                  QStringLiteral("- If 'Corrected BIN' is empty then the BIN in the VIZO column will "),
                  QStringLiteral("  be added."),
                  QStringLiteral("- If 'Corrected BIN' has a value then that value will be added."), QString()});
}

QString binFormattingHelp() {
    // The closing QString() gives a final CRLF. A trailing comma inside the braced list is allowed
    // and adds no part.
    return lines({
        QStringLiteral("BIN FORMATTING"),
        QString(),
        QStringLiteral("VIZO has identified the range of Building Identification Numbers (BINs) for the "),
        QStringLiteral("selected property. This list represents that range with the BINs being formatted "),
        QStringLiteral("based on IRS guidelines."),
        QString(),
        QStringLiteral("If you  WILL  NOT  be importing tenant data from a Property Management "),
        QStringLiteral("software system using XML then accept the BINs identified here even if they are "),
        QStringLiteral("different from the BINs you're using when you report to VIZO. "),
        QString(),
        QStringLiteral("If the BINs you're using are so different from the VIZO BINs that manually "),
        QStringLiteral("entering data will be difficult then enter the BINs your currently using in the "),
        QStringLiteral("'Corrected BIN' column next to the VIZO BIN that most closely matches. If "),
        QStringLiteral("you're unable to match BINs then replace the BINs in the 'VIZO BIN' column "),
        QStringLiteral("with the ones you're using."),
        QString(),
        QStringLiteral("If the number of BINs is incorrect you can add or remove BINs in the grid."),
        QString(),
        QStringLiteral("HUD will not accept BINs that are not formatted in the manner displayed here. "),
        QString(),
        QStringLiteral("If you elect not to use the BINs shown here, uncheck 'Add BINs'. If you do not "),
        QStringLiteral("use the BINs presented here you'll need to enter them manually later in the software."),
        QString(),
        QStringLiteral("XML IMPORT"),
        QString(),
        QStringLiteral("If you will be using XML to import data into the Veltrane report the BINs in your "),
        QStringLiteral("Management software system should match the BINs presented here. If not, "),
        QStringLiteral("you'll need to update the BINs in your Management system  BEFORE  "),
        QStringLiteral("IMPORTING  so the data is correctly imported. "),
        QString(),
        QStringLiteral("If you accept the VIZO BINs as presented here and they are different from the "),
        QStringLiteral("BINs in your Management system, when you import the XML data duplicate "),
        QStringLiteral("buildings will be created and tenant data will not be correctly imported. "),
        QString(),
        QStringLiteral("If you elect to use the BINs as entered in your Management system software "),
        QStringLiteral("rather than those provided by VIZO, uncheck Add BINs."),
        QString(),
    });
}

QString averageIncomeNotice(const QString& number, const QString& name) {
    // The number and name appear twice, each time as 'number' : 'name', in the opening statement
    // and in the closing question. They are pasted as given.
    return lines(
        {QStringLiteral("CTCAC shows the 'Set-Aside Election' for the Property you selected: '") + number +
             QStringLiteral("' : '") + name + QStringLiteral("' is set as 'Average Income'."),
         QString(),
         QStringLiteral("If that is not the case you will need to re-set it in the 'Property' screen which "
                        "opens automatically when you leave this screen."),
         QString(),
         QStringLiteral("Do you want to load the '") + number + QStringLiteral("' : '") + name + QStringLiteral("'")});
}

QString averageIncomeTutorialOffer() {
    // A single line, with no CRLF.
    return QStringLiteral(
        "Do you want to review the Veltrane tutorial regarding how 'Average Income' is handled in the End of Year "
        "(RAZ) software");
}

QString manualEntryQuestion() {
    // The YES and NO lines describe the two answers, and the last empty part ends the text with a
    // CRLF.
    return lines({QStringLiteral("Do you want to enter a NEW PROPERTY manually?"), QString(),
                  QStringLiteral("   YES - Enter a New Property Manually"),
                  QStringLiteral("   NO - Return to the Home Page without adding a new Property"), QString()});
}

QString resetLaterQuestion(const QString& supportPhone) {
    // supportPhone goes just before the sentence's period. An empty phone leaves "at  ." with the
    // two blanks.
    return lines({QStringLiteral("If you don't re-set the Project ID for the current property to the designated HUD "
                                 "Project ID here and now you'll continue to be prompted until it's been set."),
                  QString(),
                  QStringLiteral("If you can't find your property listed here or you have any questions about the "
                                 "designated HUD Project ID please contact Veltrane support immediately at  ") +
                      supportPhone + QStringLiteral("."),
                  QString(), QStringLiteral("Do you want to re-set the Project ID now?"), QString(),
                  QStringLiteral("   YES - Re-set the Project ID"), QStringLiteral("   NO - I'll re-set it later"),
                  QString()});
}

QString missingList(const std::filesystem::path& file) {
    // paths::fromPath turns the path into text so the message names the file.
    return QStringLiteral("The state property list '") + paths::fromPath(file) +
           QStringLiteral(
               "' was not found. It is downloaded from the Veltrane server each time the software "
               "starts: restart the software while connected to the internet.");
}

QString unusableList(const std::filesystem::path& file, const QString& problem) {
    // `problem` is set in parentheses: "x" gives "... cannot be read (x). It is downloaded again
    // ...".
    return QStringLiteral("The state property list '") + paths::fromPath(file) + QStringLiteral("' cannot be read (") +
           problem +
           QStringLiteral("). It is downloaded again from the Veltrane server each time the software starts.");
}

QString entryGone(const QString& number) {
    return QStringLiteral("The project '") + number +
           QStringLiteral("' is no longer in the state property list. Select 'Clear Search' and choose again.");
}

QString reportFileUnavailable(const QString& reportFile, int errorNumber) {
    // arg binds to the literal before the concatenation, so only its own %1 is replaced, and a
    // "%1" inside reportFile stays as it is. For example, 7 gives "software.(Error 7)", with no
    // blank before the parenthesis.
    return withSupportAdvice(QStringLiteral("'") + reportFile +
                             QStringLiteral("' appears to be an invalid file or an unavailable location. Try "
                                            "closing and re-starting the Veltrane software.(Error %1)")
                                 .arg(errorNumber));
}

QString reportFileLocked(const QString& reportFile, int errorNumber) {
    // The same construction as reportFileUnavailable, with different wording.
    return withSupportAdvice(QStringLiteral("'") + reportFile +
                             QStringLiteral("' appears to be locked or otherwise unavailable. Try closing and "
                                            "re-starting the Veltrane software.(Error %1)")
                                 .arg(errorNumber));
}

}  // namespace statelisttext
