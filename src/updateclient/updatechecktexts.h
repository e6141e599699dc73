#pragma once
// The messages of the update check, word for word.

#include <QString>

#include "updateclient/updatecheck.h"
#include "updateclient/updatefetch.h"

namespace updatetext {

inline const QString kUpdateStatusTitle = QStringLiteral("Update Status");
inline const QString kDownloadCompleteTitle = QStringLiteral("Download Complete");
inline const QString kFailureToCommunicateTitle = QStringLiteral("A Failure to Communicate");
inline const QString kUpdateFailedTitle = QStringLiteral("Veltrane Update Failed");
inline const QString kAccessErrorTitle = QStringLiteral("Access Error");
inline const QString kUserRightsTitle = QStringLiteral("Resolving User Rights Issues");
inline const QString kUserRightsDocument = QStringLiteral("Resolving User Rights Issues.pdf");
inline const QString kUpToDate = QStringLiteral("Software is up to date . . .");
inline const QString kUpdating = QStringLiteral("Updating . . .   One Moment Please . . .");

QString updateStatus(const UpdateDescription& description);
QString downloadComplete();
QString failureToCommunicate();
// `supportAddress`: the support mailbox of the edition; `reason`, when given, follows after a blank line.
QString updateFailed(const QString& supportAddress, const QString& reason = {});
// Why a downloaded update file (`file`, its name on the server) was not used, for a file that
// arrived but failed its signature or did not unpack; "" for a download that failed.
QString refusedDownload(const QString& file, const UpdateFetch& fetched);
// The "Access Error" text for a file the check could not use (errors 3051, 3260, 70, 75, 3734), or
// "" for any other number.
QString accessError(const QString& file, int number);
QString userRights();

}  // namespace updatetext
