#pragma once
// The printed transfer log: every row of [TransferLog], the newest first.

#include "platform/db/database.h"
#include "platform/reportengine/reportcontent.h"

namespace transferlogreport {

inline const QString kWindowTitle = QStringLiteral("HUD Report: File Submission Log");

reportengine::Content transferLogContent(db::Database& log);

}  // namespace transferlogreport
