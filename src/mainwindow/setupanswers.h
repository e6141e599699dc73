#pragma once
// How the main window reads the report-file set-up dialog's answers. The dialog writes them as
// its own contract fixes them: gSetupCancelled true when its OK accepted a report file (chosen,
// created or imported into), and gSetupCompleted true when the creation of a new report file was
// abandoned. Every reader of those two answers goes through these functions.

// Both answers back to "nothing accepted, nothing abandoned", before the dialog is shown, so a
// dialog that closes without answering counts as not accepted.
void resetSetupAnswers();

// The dialog's OK accepted a report file and wrote its location into the settings.
bool setupAccepted();

// The creation of a new report file was abandoned while the first property was being set up
// (gAddNewProperty): the home page says that no report file is loaded.
bool setupAbandonedNewFile();
