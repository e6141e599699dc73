#pragma once
// Where users reach the maker and the state agency: web pages, mail addresses and the links the
// about box and the training window open. The help desk's mailboxes and the remote-support page
// are settings ([Support] of the settings file); the rest are fixed.

#include <QString>

namespace supportlinks {

// The help desk's mailbox of an edition ([Support] HUDHelpMail for California, RAZHelpMail else).
QString helpDeskAddress(bool caEdition);
// The maker's web site: its California page in that edition, its home page otherwise.
QString makerWebSite(bool caEdition);
QString remoteSupportPage();

// The state agency's pages and forms, and its two contacts (1 and 2).
enum class AgencyPage { Home, Compliance, TICForm, THIFForm };
QString agencyPage(AgencyPage page);
QString agencyContact(int index);

QString adobeReaderPage();
// The training video behind the maker's logo of the training window.
QString trainingVideoPage();

// Mail links with an empty body: to the help desk ("User Request") and to an agency contact
// ("Information Request"). Every part is percent-encoded, so the desktop takes them as one address.
QString helpDeskMailLink(const QString& address);
QString agencyMailLink(const QString& address);

// The folder of a report file as its path shows it: the text before the last "/" (so "" for a file
// in the root folder or for "/NOTSET.raz"), or the whole text when it holds no "/".
QString reportFileFolder(const QString& reportFile);
// The same folder with its closing "/", as the path-box shortcut copies it.
QString reportFileFolderWithSeparator(const QString& reportFile);

}  // namespace supportlinks
