// The Project ID and the property name the imported data are filed under, asking the user where the
// file disagrees with a property just added for this import, and the interim property row that the
// later stages and the completion attach everything to.
#include "common/globals.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "xmlimport/processmessages.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlprocessor.h"
#include "xmlimport/xmlsession.h"

bool XMLProcessor::writeProperty() {
    db::Recordset project = staging_.openRecordset(QStringLiteral("SELECT * FROM [project]"));
    if (project.eof()) {
        ask(processmsg::noInformationToImportText(), ui::vbOKOnly | ui::vbExclamation,
            QStringLiteral("No Information to Import"));
        return false;
    }
    xmlProjectID_ = project[QStringLiteral("ProjectID")].toString();
    xmlPropName_ = project[QStringLiteral("PropertyName")].toString();
    vendor_ = project[QStringLiteral("VendorName")].toString();
    createDate_ = project[QStringLiteral("CreateDate")].toDate();
    startDate_ = project[QStringLiteral("ReportingStartDate")].toDate();
    endDate_ = project[QStringLiteral("ReportingEndDate")].toDate();
    if (!settleImportNames()) {
        return false;
    }
    db::Transaction stage(interim_);
    addPropertyRow();
    stage.commit();
    return true;
}

// A property added for this import and a file that names another Project ID or name: the user
// chooses each. Otherwise the property chosen in the dialog decides when it has a Project ID, and
// the file when it has none.
bool XMLProcessor::settleImportNames() {
    importProjectID_.clear();
    importPropName_.clear();
    if (session_.NewPropertyAdded) {
        if (xmlProjectID_ != session_.NewPropertyProjectID &&
            !chooseBetween(processmsg::projectIDDifferenceText(session_.NewPropertyProjectID, xmlProjectID_),
                           xmlProjectID_, session_.NewPropertyProjectID, &importProjectID_)) {
            return false;
        }
        if (xmlPropName_ != session_.NewPropertyName &&
            !chooseBetween(processmsg::propertyNameDifferenceText(session_.NewPropertyName, xmlPropName_), xmlPropName_,
                           session_.NewPropertyName, &importPropName_)) {
            return false;
        }
    } else if (!session_.ProjectID.isEmpty()) {
        importProjectID_ = session_.ProjectID;
        importPropName_ = session_.PropName;
    } else {
        importProjectID_ = xmlProjectID_;
        importPropName_ = xmlPropName_;
    }
    if (importProjectID_.isEmpty()) {
        importProjectID_ = session_.ProjectID;
    }
    if (importPropName_.isEmpty()) {
        importPropName_ = session_.PropName;
    }
    return true;
}

// Yes takes the file's value, No the one just added; anything else stops the run.
bool XMLProcessor::chooseBetween(const QString& question, const QString& fromFile, const QString& added,
                                 QString* chosen) {
    const int answer = ask(question, ui::vbYesNoCancel | ui::vbExclamation, QStringLiteral("Select Import Options"));
    if (answer == ui::vbYes) {
        *chosen = fromFile;
    } else if (answer == ui::vbNo) {
        *chosen = added;
    } else {
        return false;
    }
    return true;
}

// Into an existing report file the row keeps the property's number; otherwise the interim database
// gives it one. A later file of a multiple-BIN series finds the row of the first one in place, and
// the current-property values are set again all the same.
void XMLProcessor::addPropertyRow() {
    const bool intoFileProperty = session_.setupMode == QLatin1String("XMLCurr") && gPropNumber != 0;
    const int seriesNumber = intoFileProperty ? 0 : seriesPropertyNumber();
    const bool keepsNumber = seriesNumber != 0 || intoFileProperty;
    const QDate today = appclock::today();
    auto row = writer_->row(QStringLiteral("Property"));
    row.set(QStringLiteral("PropNumber"),
            keepsNumber ? db::Value(seriesNumber != 0 ? seriesNumber : gPropNumber) : db::Value())
        .set(QStringLiteral("PropName"), importPropName_)
        .set(QStringLiteral("ProjectID"), importProjectID_)
        .set(QStringLiteral("PropSiteState"), request_.propState)
        .set(QStringLiteral("ReportPeriodFrom"), startDate_)
        .set(QStringLiteral("ReportPeriodTo"), endDate_)
        .set(QStringLiteral("RecordSource"), QStringLiteral("XMLImport"))
        .set(QStringLiteral("RecordDate"), today)
        .set(QStringLiteral("XMLImportUsed"), true)
        .set(QStringLiteral("NewImportProp"), true)
        .set(QStringLiteral("XMLVendor"), vendor_)
        .set(QStringLiteral("XMLVersion"), gXMLVersion)
        .set(QStringLiteral("XMLImportDate"), today)
        .set(QStringLiteral("MinSetAsideElection"), minSetAside_);
    const bool stored = writer_->insert(row);
    if (seriesNumber != 0) {
        gPropNumber = seriesNumber;
    } else if (!keepsNumber && stored) {
        gPropNumber = static_cast<int>(interim_.lastInsertId());
        session_.SeriesNewPropNumber = gPropNumber;
    }
    gPropertyName = importPropName_.trimmed();
    gState = request_.propState;
    gXMLVendor = vendor_;
    propSiteState_ = request_.propState;
    gWriteIni(QStringLiteral("Parameters"), QStringLiteral("XMLVendor"), gXMLVendor, settingsPath(kSettingsIni));
}

// A later file of a series into a property the report file does not hold (a new report file, or a
// property named in the dialog, which the dialog lists without a number) belongs to the property
// row the first file made, not to a second one of the same name. A file the user sends into a
// property of another name makes that one.
int XMLProcessor::seriesPropertyNumber() {
    const int number = session_.SeriesNewPropNumber;
    if (number == 0) {
        return 0;
    }
    const QString sql = QStringLiteral("SELECT 1 FROM [Property] WHERE [PropNumber] = ? AND [PropName] = ?");
    const auto sameProperty = interim_.scalar(sql, {number, importPropName_});
    return sameProperty.isNull() ? 0 : number;
}
