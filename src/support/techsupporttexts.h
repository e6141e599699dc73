#pragma once
// The long texts of the technical-support window: its three information panes, the notices of its
// two request panels, and the messages of its send.

#include <QString>

namespace techsupporttext {

// The information panes, by the index of the text box that shows them: 0 Windows configuration,
// 1 software training, 2 setting appointments. Their headings follow.
QString readMe(int box);
QString readMeHeading(int box);

QString historicalNotice();
QString addPropertyNotice();

QString noConnection(const QString& supportMail);
QString uploadFailed(const QString& supportMail);

}  // namespace techsupporttext
