#pragma once
// The maker's web page that the report window's video help opens.

#include <QString>

namespace reportlinks {

inline const QString kTrainingVideos = QStringLiteral("https://www.dovrekin.com/training/videos");

}  // namespace reportlinks
