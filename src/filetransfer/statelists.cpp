/*
 * Bodies that do nothing; mProjectIDValidate always answers true.
 */
#include "filetransfer/statelists.h"

void mDownloadCAProps() {}

void mDownloadRAZProps() {}

void mDownloadRequestedCAProps() {}

bool mProjectIDValidate() { return true; }

void mTransferToVeltrane() {}

void mValidateProjectIDs() {}
