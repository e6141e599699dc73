#pragma once
// The state property lists, the CTCAC number reconciliation and the preparation of a report file
// for sending.
// Not built yet: each procedure returns at once and does nothing, so the program starts quickly
// and quietly without a network.

// Fetch the state property list of the edition into the program folder (CAProps.dat from
// CAProps.zip, RAZProps.dat). Failures are reported in their own message boxes; both always return.
void mDownloadCAProps();
void mDownloadRAZProps();
// Fetches the historical database technical support has prepared.
void mDownloadRequestedCAProps();

// Reconciles every property's CTCAC number with the California state list. True when no issue
// was found.
bool mProjectIDValidate();

// The "Transfer the RAZ Report File" command: checks the report file, prepares the package and
// shows the send window.
void mTransferToVeltrane();
// The "Validate CTCAC IDs" command: mProjectIDValidate with its "No Issues Found" or issues message.
void mValidateProjectIDs();
