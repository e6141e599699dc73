#pragma once
// Turning the staged XML data into the interim database XMLTempImport.dat: the property row,
// buildings and units, certifications with the report file's codes, their other programs,
// household members with their races and ethnicities, and the import record; then the derivation
// and conversion of the HUD fields. Nothing is written into the report file: the dialog's OK
// completes the import from the interim database.

#include <QString>
#include <filesystem>
#include <functional>

struct XMLImportSession;
class XMLLoadPrompts;

struct XMLProcessRequest {
    QString processMode;               // "New": into a report file just made from the template; else the loaded one
    QString targetFileName;            // the report file's name without folder and extension
    QString xmlFileName;               // the XML file's name as the dialog shows it
    QString propState;                 // the dialog's state box: the property's two-letter state
    QString reportFolder;              // the report file loaded in the dialog: its folder and name without
    QString reportName;                //   extension, recorded in the settings backup
    QString multiBINText;              // shown after "BIN: " in the re-import question of the multiple-BIN mode
    std::filesystem::path reportFile;  // the report file the data are meant for
    std::filesystem::path staging;     // XMLImport.dat: read only
    std::filesystem::path interimTemplate;  // XMLInterim.dat
    std::filesystem::path interim;          // XMLTempImport.dat
};

// The files of the program folder.
XMLProcessRequest defaultProcessRequest();

struct XMLProcessProgress {
    std::function<void()> letEventsRun;        // the window runs its pending events
    std::function<void()> tick;                // one more block of the progress bar, per certification
    std::function<void()> walkDone;            // the bar shown full once every certification is done
    std::function<void(int)> eventsProcessed;  // the certifications translated so far
};

// One processing run. Resets the interim database (except for the second and later files of a
// multiple-BIN series), asks the re-import question and reconciles the file's buildings and units
// with the report file (into an existing file), then writes the interim rows, each stage in one
// transaction and the whole run in one, so that a run that stops leaves the interim database as
// the run found it. Questions and messages go through `prompts`.
//
// True only when the run reached its end, the derivation and conversion included; then
// session.XMLProcessed is set, gFileName names the target file and the settings files record it.
// session.ImportFailed tells whether a damaged or locked database was reported. The report file
// path of the session is never changed. Program-wide values set for the later steps: gPropNumber,
// gPropertyName, gState, gXMLVendor (also in the settings), gXMLReimport.
bool m1_ProcessXML(const XMLProcessRequest& request, XMLImportSession& session, XMLLoadPrompts& prompts,
                   const XMLProcessProgress& progress = {});
