#pragma once
// The Updater's edition: which installation it serves, where it records its outcome, and which
// program it starts when it is done. It learns all of it from the files of the program folder.

#include <QString>
#include <filesystem>

// The Updater's own version, shown in its caption and recorded with its errors.
inline const QString kUpdaterVersion = QStringLiteral("1.0.3");

// "RAZ" when the program folder holds Quarnelis.ini (an installation of the report program),
// "LIHTC" otherwise (the monitoring program's installation).
inline QString gAppMode;

// True when a file (not a folder) is at `path`.
bool gFileExists(const std::filesystem::path& path);

// Sets gAppMode, and gCAMode from `CA_MODE` ("True" exactly); gCAMode stays false for LIHTC.
void gSetUpdaterEdition();

// The settings file that receives `HasBeen` and `Failed`: LIHTC.ini or Quarnelis.ini.
QString gEditionSettingsFile();

// The program to start at the end of a run: the monitoring program for LIHTC; Dovrekin in the
// California edition; the RAZ-edition program where it is installed, else Dovrekin, which
// serves the RAZ edition as well.
QString gEditionProgram();

// Starts the edition's program from the program folder, without arguments and without waiting.
void gStartEditionProgram();
