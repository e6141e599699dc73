/*
 * Provides what the pre-send checks need: one read of the report file's properties and the
 * messages the checks show. Each Message carries a title, the text and a style built from ui
 * button and icon flags, which the caller hands to its message box. Where a text explains what
 * Yes, No, OK or Cancel will do, that text and the style's buttons must change together.
 * propertiesInNameOrder gathers each property with its count of badly formatted buildings in a
 * single query.
 */
#include "filetransfer/sendchecks.h"

#include "platform/ui.h"

namespace sendcheck {

namespace {

const QString kNL = QStringLiteral("\r\n");
const QString kGap = QStringLiteral("\r\n\r\n");
const QString kMissingInformation = QStringLiteral("Missing Information");

}  // namespace

// The correlated subquery counts, for each property, the buildings whose BINFormatStatus is 'X',
// so a property with no such building gets 0 rather than dropping out. Rows come in name order,
// the order in which the checks walk them.
std::vector<PropertyToSend> propertiesInNameOrder(db::Database& report) {
    std::vector<PropertyToSend> properties;
    db::Recordset rs = report.openRecordset(
        QStringLiteral("SELECT [PropNumber], [PropName], [PropSiteState], [PINFormatStatus], "
                       "(SELECT COUNT(*) FROM [Buildings] AS b WHERE b.[PropNumber] = p.[PropNumber] AND "
                       "b.[BINFormatStatus] = 'X') AS [BadBins] FROM [Property] AS p ORDER BY [PropName]"));
    for (; !rs.eof(); rs.moveNext()) {
        properties.push_back(
            {rs.field(QStringLiteral("PropNumber")).toInt(), rs.field(QStringLiteral("PropName")).toString(),
             rs.field(QStringLiteral("PropSiteState")).toString(),
             rs.field(QStringLiteral("PINFormatStatus")).toString(), rs.field(QStringLiteral("BadBins")).toInt()});
    }
    return properties;
}

// A refusal with only an OK button and the critical icon; the text offers no way round it.
Message maryland() {
    return {QStringLiteral("Data Transfer Not Possible"),
            QStringLiteral("Maryland data cannot be transmitted to Veltrane. ") + kGap +
                QStringLiteral("YOU  MUST  CONTACT  MDHCD."),
            ui::vbOKOnly | ui::vbCritical};
}

// vbDefaultButton2 makes No the default, so pressing Enter leaves file transfer off.
Message autoUpdateOff() {
    return {QStringLiteral("Verify Auto Update Status"),
            QStringLiteral("File transfer has been turned OFF. Do you want to turn it back ON?"),
            ui::vbYesNo | ui::vbExclamation | ui::vbDefaultButton2};
}

Message noData() {
    return {QStringLiteral("No Data To Process"),
            QStringLiteral("There are not any properties in the report file to process. Please complete the status "
                           "report before attempting to process information for upload to Veltrane."),
            ui::vbOKOnly | ui::vbExclamation};
}

// No name goes into this text, since the name is what is missing; missingState names the property
// instead.
Message missingName() {
    return {kMissingInformation,
            QStringLiteral("There is a property in the report file that is missing a name.") + kGap +
                QStringLiteral("A PROPERTY NAME must be entered before the report file can be submitted to Veltrane."),
            ui::vbOKOnly | ui::vbCritical};
}

Message missingState(const QString& propertyName) {
    return {kMissingInformation,
            QStringLiteral("For the Property> ") + propertyName + kGap +
                QStringLiteral("A PROPERTY STATE must be entered before the report file can be submitted to Veltrane."),
            ui::vbOKOnly | ui::vbCritical};
}

Message badCTCACFormat(const QString& propertyName) {
    return {QStringLiteral("Incorrect Formatting"),
            QStringLiteral("For the Property '") + propertyName + QStringLiteral("'") + kGap +
                QStringLiteral("The CTCAC# is not correctly formatted.") + kGap +
                QStringLiteral("The report file cannot be submitted to Veltrane."),
            ui::vbOKOnly | ui::vbCritical};
}

// Yes asks to pick a designated ID from the list and No keeps the current one. The support phone
// is placed as given, followed by a full stop.
Message notDesignatedHUDProject(const QString& projectID, const QString& propertyName, const QString& supportPhone) {
    return {QStringLiteral("Designated HUD Project ID not Found"),
            QStringLiteral("The Project ID for the property does not match a designated HUD PROJECT ID in Veltrane's "
                           "property database.") +
                kGap + QStringLiteral("Project ID:\t") + projectID + kNL + QStringLiteral("Property:\t") +
                propertyName + kGap +
                QStringLiteral("If you don't re-set the Project ID for the current property to the designated HUD "
                               "Project ID you won't be able to submit the report file.") +
                kGap +
                QStringLiteral("If you have any question regarding the designated HUD Project ID please contact "
                               "Veltrane support immediately at  ") +
                supportPhone + QStringLiteral(".") + kGap +
                QStringLiteral("Do you want to select a designated ID from the Veltrane property list?") + kGap +
                QStringLiteral("    Yes - Select an ID from the property list") + kNL +
                QStringLiteral("    No - Keep the current ID. I'll re-set it later."),
            ui::vbYesNo | ui::vbExclamation};
}

// Offers only OK, since without the list there is nothing to pick from; the text tells the user to
// restart with a connection.
Message hudListUnavailable() {
    return {QStringLiteral("Designated HUD Project ID not Found"),
            QStringLiteral("The Project ID of the current property cannot be checked: Veltrane's property list "
                           "(RAZProps.dat in the program folder) is missing or cannot be read.") +
                kGap +
                QStringLiteral("The program downloads the list at every start. Start the program again with a "
                               "connection to the internet, then send the report file."),
            ui::vbOKOnly | ui::vbExclamation};
}

// With count 1 the text reads "There is (1) BIN ...", and with 3 it reads "There are (3) BINs
// ...". Yes means correct the BINs first, No means send anyway.
Message badBins(const QString& propertyName, int count) {
    const QString found = count == 1
                              ? QStringLiteral("There is (1) BIN that is not correctly formatted.")
                              : QStringLiteral("There are (%1) BINs that are not correctly formatted.").arg(count);
    return {QStringLiteral("Incorrect BIN Formatting"),
            QStringLiteral("For the Property '") + propertyName + QStringLiteral("'") + kGap + found + kGap +
                QStringLiteral("While you will be able to send the report file now you will be notified of the issue "
                               "with a request to rectify the problem.") +
                kGap + QStringLiteral("Do you want to correct the BIN format issues before sending the file?") + kGap +
                QStringLiteral("YES - to correct the issues") + kNL +
                QStringLiteral("NO - to send the report file with incorrectly formatted BINs") + kNL,
            ui::vbYesNo | ui::vbExclamation};
}

// Cancel leads to the missing information and OK sends anyway, as the text says; the buttons are
// OK and Cancel, not Yes and No.
Message missingInformation() {
    return {kMissingInformation,
            QStringLiteral("Not all information for the property(s) in the report file has been entered.") + kGap +
                QStringLiteral("Select CANCEL to view the missing information.") + kGap +
                QStringLiteral("Select OK to send the incomplete information to Veltrane."),
            ui::vbOKCancel | ui::vbExclamation};
}

// The error number goes in parentheses after the first paragraph, so number 3 gives "(Error 3,
// mnuFileTransfer)".
Message accessError(const QString& dbFullPath, int number) {
    return {QStringLiteral("Access Error"),
            QStringLiteral("'") + dbFullPath +
                QStringLiteral("' appears to be locked or otherwise unavailable. Try closing and re-starting the "
                               "Veltrane software.") +
                QStringLiteral("(Error %1, mnuFileTransfer)").arg(number) + kGap +
                QStringLiteral("If the problem persists, please contact Veltrane support at the numbers found in the "
                               "Help\\About menu at the top of the Home Page."),
            ui::vbOKOnly | ui::vbExclamation};
}

}  // namespace sendcheck
