// The project header of each Project element: the property name weighed against the one the
// user gave, the project ID, the vendor, the creation date and the reporting period, written as
// one row of the staging table `project`.
#include "common/globals.h"
#include "platform/ui.h"
#include "xmlimport/stagingwriter.h"
#include "xmlimport/xmlerrorlog.h"
#include "xmlimport/xmlloader.h"
#include "xmlimport/xmlloadmessages.h"
#include "xmlimport/xmlnodes.h"
#include "xmlimport/xmlvalues.h"

using xmlnodes::attr;

namespace {

// The width to which every staging key cuts the project ID. projectID_ keeps the full text, so a
// 50-character ID is keyed by its first 45.
constexpr int kStagingProjectIDWidth = 45;
// Used when the file has no ProjectId and the user declines to enter one or leaves the box empty.
const QString kTempID = QStringLiteral("TempID");

}  // namespace

// The order of steps matters. The property name is settled first, so a refusal stops before any
// other prompt. Both dates must exist before the project row is written. Buildings are walked only
// when the Project has child nodes. Returning false stops the whole load.
bool XMLLoader::loadProject(pugi::xml_node project) {
    gXMLLoadRunning = true;
    if (!settlePropertyName(project)) {
        return false;
    }
    // Any file over 1 MB shows this notice once for each project, after the name is accepted. The
    // answer is ignored.
    if (megabytes_ > 1) {
        ask(xmlmsg::largeFileText(megabytes_), ui::vbOKOnly | ui::vbInformation,
            QStringLiteral("Notification:  Large File Size"));
    }
    projectID_ = settleProjectID(project);
    vendor_ = attr(project, "VendorName");
    // With no VendorName, "Unknown" goes into the row and into the vendor line of later messages.
    if (vendor_.isEmpty()) {
        vendor_ = QStringLiteral("Unknown");
    }
    // A creation date that is missing or no date stands as 1 January 1900.
    createDate_ = xmlvalues::xmlDate(attr(project, "CreateDate")).value_or(QDate(1900, 1, 1));
    const std::optional<QDate> start = reportingDate(project, true);
    if (!start) {
        return false;
    }
    const std::optional<QDate> end = reportingDate(project, false);
    if (!end) {
        return false;
    }
    // The globals change only once both dates exist. A stop at either date leaves the values from
    // the previous project or load.
    startDate_ = gXMLReportingStartDate = *start;
    endDate_ = gXMLReportingEndDate = *end;
    // The insert's result is not checked, so the building walk runs even when the row is refused.
    addProjectRow();
    // A Project with no child nodes writes its row and counts as loaded.
    return !xmlnodes::hasChildNodes(project) || loadBuildings(project);
}

QString XMLLoader::keyProjectID() const { return projectID_.left(kStagingProjectIDWidth); }

// Kept in two places: later comparisons use the new text, and the dialog receives it through the
// outcome.
void XMLLoader::setPropertyNameBox(const QString& text) {
    boxText_ = text;
    outcome_.propertyNameBox = text;
}

// Clears the previous project's name first. Any mode other than the two named ones accepts with an
// empty property name and asks nothing.
bool XMLLoader::settlePropertyName(pugi::xml_node project) {
    propertyName_.clear();
    const QString fromFile = attr(project, "PropertyName").trimmed();
    if (request_.setupMode == QLatin1String("XMLNew")) {
        return propertyNameNew(fromFile);
    }
    if (request_.setupMode == QLatin1String("XMLCurr")) {
        return propertyNameCurrent(fromFile);
    }
    return true;
}

// A new report file: the name the user typed, or the file's when they differ and the user says so.
bool XMLLoader::propertyNameNew(const QString& fromFile) {
    // entered is the untrimmed box text, or the no-name placeholder when the box is empty. It is
    // used only in the conflict message and to refuse a No answer.
    const QString entered = boxText_.isEmpty() ? xmlmsg::kNoneProvided : boxText_;
    // The file has no name. OK takes the trimmed box text, which may be empty. Cancel stops and
    // sends the focus to the name box.
    if (fromFile.isEmpty()) {
        if (ask(xmlmsg::noNameInFileText(boxText_), ui::vbOKCancel | ui::vbExclamation,
                QStringLiteral("Verify Property Name")) == ui::vbOK) {
            propertyName_ = boxText_.trimmed();
            return true;
        }
        outcome_.focus = XMLLoadOutcome::Focus::PropertyName;
        return false;
    }
    // Only the box is trimmed, since fromFile already is. A box holding "  Oak Court " matches a
    // file's "Oak Court" with no question.
    if (boxText_.trimmed() == fromFile) {
        propertyName_ = fromFile;
        return true;
    }
    const int answer = ask(xmlmsg::conflictingNamesText(fromFile, entered), ui::vbYesNoCancel | ui::vbQuestion,
                           QStringLiteral("Conflicting Property Names"));
    if (answer == ui::vbYes) {
        propertyName_ = fromFile;
        setPropertyNameBox(fromFile);
        return true;
    }
    // No keeps the typed name only when one was typed. No with an empty box is refused with a
    // notice. Both that case and Cancel stop with the focus on the name box.
    if (answer == ui::vbNo && entered != xmlmsg::kNoneProvided) {
        propertyName_ = boxText_.trimmed();
        return true;
    }
    if (answer == ui::vbNo) {
        ask(QStringLiteral("A valid PROPERTY NAME has not been entered."), ui::vbOKOnly | ui::vbExclamation,
            QStringLiteral("Invalid Entry"));
    }
    outcome_.focus = XMLLoadOutcome::Focus::PropertyName;
    return false;
}

// An existing report file: the file's name when the user confirms it, else the property chosen
// in the dialog's list, else a name the user types.
bool XMLLoader::propertyNameCurrent(const QString& fromFile) {
    // The file names the property. Yes takes the name and puts it in the box. No stops and sends
    // the focus to the browse button so another file can be chosen.
    if (!fromFile.isEmpty()) {
        if (ask(xmlmsg::verifyXMLFileText(fromFile), ui::vbYesNo | ui::vbQuestion,
                QStringLiteral("VerifyXML File to Import")) == ui::vbYes) {
            propertyName_ = fromFile;
            setPropertyNameBox(fromFile);
            return true;
        }
        outcome_.focus = XMLLoadOutcome::Focus::BrowseXML;
        return false;
    }
    const QString selected = request_.selectedPropertyName.trimmed();
    if (selected.isEmpty()) {
        return askPropertyName();
    }
    // Declining the property chosen in the list stops the load and leaves the focus unset.
    if (ask(xmlmsg::selectedPropertyText(selected), ui::vbYesNo | ui::vbExclamation,
            QStringLiteral("Verify Property Name")) != ui::vbYes) {
        return false;
    }
    propertyName_ = selected;
    return true;
}

// The user must first accept with OK, then type a name. Cancel, or an empty or blank name, stops
// the load after a notice whose answer is ignored.
bool XMLLoader::askPropertyName() {
    if (ask(QStringLiteral(
                "The XML file does not contain a Property name and on has not been selected. Please provide a name."),
            ui::vbOKCancel | ui::vbExclamation, QStringLiteral("Missing Property Name")) != ui::vbOK) {
        ask(QStringLiteral("Cannot process the XML without a Property name."), ui::vbOKOnly | ui::vbExclamation,
            QStringLiteral("Can't Process XML"));
        return false;
    }
    propertyName_ = prompts_.inputBox(QStringLiteral("Enter a Property Name"), ui::appTitle()).trimmed();
    if (propertyName_.isEmpty()) {
        ask(QStringLiteral("XML data cannot be imported without a Property name."), ui::vbOKCancel | ui::vbExclamation,
            QStringLiteral("XML Processing Stopped"));
        return false;
    }
    return true;
}

// ProjectId is used untrimmed, and typed text is used as entered. An empty entry becomes TempID.
// Only declining to enter an ID writes a log line.
QString XMLLoader::settleProjectID(pugi::xml_node project) {
    const QString fromFile = attr(project, "ProjectId");
    if (!fromFile.isEmpty()) {
        return fromFile;
    }
    if (ask(xmlmsg::missingProjectIDText(fileName_), ui::vbYesNo | ui::vbExclamation,
            QStringLiteral("Missing Project ID")) == ui::vbYes) {
        const QString typed = prompts_.inputBox(xmlmsg::projectIDPrompt(), QStringLiteral("Enter Project ID"));
        return typed.isEmpty() ? kTempID : typed;
    }
    log_->add(QStringLiteral("Missing [Project ID]"));
    return kTempID;
}

// A reporting date that is missing or no date is asked for; without one the load stops.
std::optional<QDate> XMLLoader::reportingDate(pugi::xml_node project, bool start) {
    // A date that is present and valid is used without asking. Otherwise OK opens the date dialog.
    // Cancel at either step shows the failure notice, logs the missing date and returns nothing.
    if (auto date = xmlvalues::xmlDate(attr(project, start ? "ReportingStartDate" : "ReportingEndDate"))) {
        return date;
    }
    const QString title = start ? QStringLiteral("Missing Reporting Period START Date")
                                : QStringLiteral("Missing Reporting Period End Date");
    if (ask(xmlmsg::missingDateQuestion(start, fileName_), ui::vbOKCancel | ui::vbExclamation, title) == ui::vbOK) {
        const QString which = start ? QStringLiteral("START") : QStringLiteral("END");
        if (auto typed =
                prompts_.reportDate(QStringLiteral("Enter Report Date"),
                                    QStringLiteral("Enter a Reporting Period ") + which + QStringLiteral(" Date"),
                                    QStringLiteral("Report ") + which + QStringLiteral(" Date:"))) {
            return typed;
        }
    }
    ask(xmlmsg::missingDateFailure(start, fileName_), ui::vbOKOnly | ui::vbExclamation,
        QStringLiteral("File Import Error"));
    log_->add(start ? QStringLiteral("Missing [Reporting Period Start Date]")
                    : QStringLiteral("Missing [Reporting Period End Date]"));
    return std::nullopt;
}

// XMLVersion is written from the global as it stands when the row is built.
void XMLLoader::addProjectRow() {
    auto row = writer_->row(QStringLiteral("project"));
    row.set(QStringLiteral("ProjectID"), keyProjectID())
        .set(QStringLiteral("PropertyName"), propertyName_)
        .set(QStringLiteral("VendorName"), vendor_)
        .set(QStringLiteral("CreateDate"), createDate_)
        .set(QStringLiteral("ReportingStartDate"), startDate_)
        .set(QStringLiteral("ReportingEndDate"), endDate_)
        .set(QStringLiteral("XMLVersion"), gXMLVersion);
    writer_->insert(row);
}
