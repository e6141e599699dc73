#pragma once
// The second half of the Transfer command: the send package made from the open report file,
// handed to the send window, and the working files removed afterwards, sent or not.

#include "platform/db/database.h"

void gSendReportPackage(db::Database& report);
