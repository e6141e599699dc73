#pragma once
// The parts of the update check that need no window: the update folders, the server's description
// and the installed one, the rows of the update history, and the start of the Updater.

#include <QString>

#include "common/updateslog.h"

// The server's description of its latest update, section `Update` of UpdateTEMP.ini.
struct UpdateDescription {
    QString number;  // as read; gUpdateIsDue decides with it
    QString version;
    QString updateDate;
    QString subject;
    QString text;
};

// Updates, Updates/FileSafe and Updates/DownLoadedFiles: each made when missing and emptied of its
// files (a package, a backup or a signature left by an earlier check). `file` follows the folder or
// file being worked on, so a failure can name it.
void gPrepareUpdateFolders(QString& file);

UpdateDescription gReadUpdateDescription();
// `Number` of the installed update's description, Update.ini ("" when there is none).
QString gInstalledUpdateNumber();

// Rows of the update history. A failure before the description was read has a fixed code (530 the
// connection, 510 the error-log upload, 520 the description's download) and "Unknown" for version
// and date; later ones carry the description's values and "FAILED: " before its subject.
UpdatesRow gEarlyFailureRow(int code, const QString& subject, const QString& text);
UpdatesRow gUpdateFailureRow(const UpdateDescription& description, const QString& text);

// Starts the Updater of the program folder, in the program folder. False when it could not start.
bool gStartUpdater();
