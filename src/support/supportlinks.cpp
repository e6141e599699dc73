/*
 * Gathers the support destinations. Fixed pages are built on two base sites. The help-desk
 * mailboxes and the remote-support page are read from the Support section of the settings. The
 * file also builds mail links and provides two helpers that cut a report file's folder from its
 * path.
 */
#include "support/supportlinks.h"

#include <QUrl>

#include "common/settings.h"

namespace supportlinks {

namespace {

const QString kMakerSite = QStringLiteral("https://www.dovrekin.com");
const QString kAgencySite = QStringLiteral("https://www.vizo.ca.gov");

// Percent-encodes the address, leaving "@" as is, and encodes the whole subject. For example, the
// subject "User Request" gives "mailto:" + address + "?subject=User%20Request&body=".
QString mailLink(const QString& address, const QString& subject) {
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")) +
           QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
           QStringLiteral("&body=");
}

}  // namespace

QString helpDeskAddress(bool caEdition) {
    // The edition only picks the key; the address itself comes from the settings.
    return readSetting(QStringLiteral("Support"),
                       caEdition ? QStringLiteral("HUDHelpMail") : QStringLiteral("RAZHelpMail"));
}

QString makerWebSite(bool caEdition) {
    return caEdition ? kMakerSite + QStringLiteral("/states/california") : kMakerSite;
}

QString remoteSupportPage() { return readSetting(QStringLiteral("Support"), QStringLiteral("RemoteSupportPage")); }

QString agencyPage(AgencyPage page) {
    switch (page) {
        case AgencyPage::Home:
            return kAgencySite + QStringLiteral("/ctcac/");
        case AgencyPage::Compliance:
            return kAgencySite + QStringLiteral("/ctcac/compliance.asp");
        case AgencyPage::TICForm:
            return kAgencySite + QStringLiteral("/ctcac/compliance/tic.pdf");
        case AgencyPage::THIFForm:
            return kAgencySite + QStringLiteral("/ctcac/compliance/manual/appendix3/tenant.pdf");
    }
    // Reached only for a value outside the four named pages, and gives an empty string.
    return {};
}

QString agencyContact(int index) {
    switch (index) {
        case 1:
            return QStringLiteral("ctcac.compliance@vizo.ca.gov");
        case 2:
            return QStringLiteral("ctcac.hud@vizo.ca.gov");
        // Any index other than 1 or 2 gives an empty string.
        default:
            return {};
    }
}

QString adobeReaderPage() { return QStringLiteral("https://get.adobe.com/reader/"); }

QString trainingVideoPage() { return kMakerSite + QStringLiteral("/training/videos"); }

QString helpDeskMailLink(const QString& address) { return mailLink(address, QStringLiteral("User Request")); }

QString agencyMailLink(const QString& address) { return mailLink(address, QStringLiteral("Information Request")); }

QString reportFileFolder(const QString& reportFile) {
    // Only "/" counts as a separator, so a path written with backslashes comes back whole. For
    // example, "/data/a.raz" gives "/data".
    const qsizetype at = reportFile.lastIndexOf(QLatin1Char('/'));
    return at < 0 ? reportFile : reportFile.left(at);
}

QString reportFileFolderWithSeparator(const QString& reportFile) {
    const qsizetype at = reportFile.lastIndexOf(QLatin1Char('/'));
    // Keeps the slash, so "/data/a.raz" gives "/data/". A text without "/" comes back whole, with
    // no slash added.
    return at < 0 ? reportFile : reportFile.left(at + 1);
}

}  // namespace supportlinks
