#pragma once
// What the XML import steps share with the report-file set-up dialog that runs them: the dialog
// keeps one session, fills in what the steps read before each step and reads back what they set.

#include <QString>
#include <functional>

struct XMLImportSession {
    QString setupMode;          // the dialog's mode: "XMLNew" or "XMLCurr"
    QString XMLFileName;        // the vendor XML file chosen, with its folder
    QString XMLFolder;          // the folder of the vendor XML file chosen
    QString LoadedXMLFile;      // the name (without folder) of the file last loaded into the staging tables
    bool AskBeforeLoad = true;  // "Load XML" asks first (not while the file choice itself starts the load)
    QString ReportFilePath;     // the report file the import writes into
    QString LoadedFolder;       // folder of the report file last loaded into the dialog

    // The property chosen in the dialog's list (its current row).
    QString PropName;
    QString ProjectID;
    QString IsNewProperty;  // "NewProp" for a property named in the dialog, not yet in the file

    bool NewPropertyAdded = false;
    bool ImportIntoNewProp = false;  // the target property is not (yet) a row of the report file
    QString NewPropertyProjectID;
    QString NewPropertyName;
    // The next processing run starts a new multiple-BIN series and makes the interim database
    // afresh: true in a new dialog and from the moment the mode is switched on, until a run did so.
    bool MultiBINSwitchedOn = true;

    // The interim property row of the series carries the number of a property of the report file
    // (the data go into a property the file holds); otherwise its number is the interim database's.
    bool ImportPropertyInFile = false;
    // The interim number the series gave a property the report file does not hold (a new report
    // file, or a property named in the dialog); 0 until a run made one.
    int SeriesNewPropNumber = 0;

    bool XMLProcessed = false;     // the processing finished
    bool ImportFailed = false;     // the last processing run reported a damaged or locked database
    bool ImportCompleted = false;  // the completion wrote the import into the report file
    bool ImportDeclined = false;   // the user answered No to the completion's question: nothing was written

    // Progress text for the dialog's status line.
    std::function<void(const QString&)> progress;
};
