#pragma once
// What the main window calls of the state property lists, the CTCAC number reconciliation and
// the sending of a report file.

// Fetch the state property list of the edition into the program folder (CAProps.dat from
// CAProps.zip, RAZProps.dat); a list received replaces the one in use only when it passes its
// check. Failed downloads are told in message boxes, a missing connection is not; both return.
void mDownloadCAProps();
void mDownloadRAZProps();
// Fetches the historical database technical support left on the server into !!_HistoricalDB of
// the program folder, and removes it from the server.
void mDownloadRequestedCAProps();

// Reconciles every property's CTCAC number with the California state list (see
// filetransfer/reconcile.h) and shows or hides the home page's issue controls. True when no issue
// was found; false when issues were found or the run could not be made (the user was told).
bool mProjectIDValidate();
// The "Property Issues" message for what the last reconciliation found, with the issues report on Yes.
void mProjectIDValidateMessage();
// The "Validate CTCAC IDs" command: mProjectIDValidate with its "No Issues Found" or issues message.
void mValidateProjectIDs();
// The home page's "Show Issues" button: the reconciliation again, the issues report, and the
// property grid with the properties that have issues first.
void mShowIssues();
// The "Help" button beside it: the document on CTCAC# verification.
void mShowIssuesHelp();

// The "Transfer the RAZ Report File" command: checks the report file, prepares the package and
// shows the send window.
void mTransferToVeltrane();
