// The end of a run: the import record (which file went into which report file, for which property
// and reporting period, and how many of its rows), the derivation and conversion of the HUD
// fields, and, once everything succeeded, the marks of a processed import and the settings.
#include "common/globals.h"
#include "common/settings.h"
#include "platform/clock.h"
#include "xmlimport/xmlderive.h"
#include "xmlimport/xmlprocessor.h"
#include "xmlimport/xmlsession.h"

void XMLProcessor::writeImportRecord() {
    if (progress_.walkDone) {
        progress_.walkDone();
    }
    const db::Value firstEvent = interim_.scalar(QStringLiteral("SELECT MIN([EventDate]) FROM [XMLUnitEvents]"));
    const db::Value lastEvent = interim_.scalar(QStringLiteral("SELECT MAX([EventDate]) FROM [XMLUnitEvents]"));
    interim_.execute(
        QStringLiteral("INSERT INTO [XMLVerify] ([XMLProjectID], [RAZPropNumber], [RAZPropSiteState], "
                       "[RecordDateTime], [RAZPropName], [OriginalDBPathFileName], [NewDBPathFileName], "
                       "[XMLImportDate], [XMLFileName], [XMLVendor], [XMLFileCreateDate], [XMLReportStartDate], "
                       "[XMLReportEndDate], [RecordType], [RAZ_Old_PropertyQty], [RAZ_Old_BuildingQty], "
                       "[RAZ_Old_UnitQty], [RAZ_Old_EventQty], [RAZ_Trans_PropertyQty], [RAZ_Trans_BuildingQty], "
                       "[RAZ_Trans_UnitQty], [RAZ_Trans_EventQty], [RAZUnitEventsStartDate], "
                       "[RAZUnitEventsEndDate]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        {importProjectID_,
         gPropNumber,
         propSiteState_,
         appclock::now(),
         gPropertyName,
         request_.targetFileName,
         request_.targetFileName,
         appclock::today(),
         request_.xmlFileName,
         vendor_,
         createDate_,
         startDate_,
         endDate_,
         QStringLiteral("ImportXML"),
         stagedCount(QStringLiteral("project")),
         stagedCount(QStringLiteral("building")),
         stagedCount(QStringLiteral("unit")),
         stagedCount(QStringLiteral("event")),
         0,
         0,
         0,
         transEventCount_,
         xmlprocessing::canonicalDate(firstEvent),
         xmlprocessing::canonicalDate(lastEvent)});
}

// The rows of a staging table that belong to the file's project.
long XMLProcessor::stagedCount(const QString& table) {
    return static_cast<long>(
        staging_.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE [ProjectID] = ?").arg(table), {xmlProjectID_})
            .toLongLong());
}

// A derivation or conversion that reported a damaged or locked database fails the run.
bool XMLProcessor::deriveAndConvert() {
    if (!m3_HUDDeriveData(interim_, progress_.tick) || !m4_ProcessXMLto_RAZ(interim_)) {
        session_.ImportFailed = true;
        return false;
    }
    return true;
}

void XMLProcessor::recordSucceededRun() {
    session_.XMLProcessed = true;
    gFileName = request_.targetFileName;
    const QString settings = settingsPath(kSettingsIni);
    const QString backup = settingsPath(kDBPathBackupIni);
    const QString section = QStringLiteral("Parameters");
    gWriteIni(section, QStringLiteral("FileName"), request_.targetFileName, settings);
    gWriteIni(section, QStringLiteral("State"), gState, settings);
    gWriteIni(section, QStringLiteral("DBPath"), request_.reportFolder, backup);
    gWriteIni(section, QStringLiteral("FileName"), request_.reportName, backup);
}
