/*
 * Translates the stored set-aside election into a short code and back. hasSetAsideElection accepts
 * exactly the three codes that setAsideElectionName names, so a code, its name and the code read
 * back from that name agree. setAsideHelpText builds the fixed help text.
 */
#include "common/setasideelection.h"

#include <QStringList>

short setAsideElectionCode(const db::Value& minSetAsideElection) {
    // Trimmed first, so " 60 " gives 60, while "60.0" matches nothing and gives 0.
    const QString text = minSetAsideElection.toString().trimmed();
    if (text == QLatin1String("20/50") || text == QLatin1String("50")) {
        return 50;
    }
    if (text == QLatin1String("40/60") || text == QLatin1String("60")) {
        return 60;
    }
    // Only the income-averaging words ignore case, so "inc avg" gives 99; the other texts must
    // match exactly.
    if (text.compare(QLatin1String("Average Income"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("Inc Avg"), Qt::CaseInsensitive) == 0 || text == QLatin1String("99")) {
        return 99;
    }
    // Empty or unknown text gives 0, which hasSetAsideElection rejects.
    return 0;
}

bool hasSetAsideElection(short code) { return code == 50 || code == 60 || code == 99; }

std::optional<QString> setAsideElectionName(short code) {
    switch (code) {
        case 50:
            return QStringLiteral("20/50");
        case 60:
            return QStringLiteral("40/60");
        case 99:
            return QStringLiteral("Average Income");
        default:
            return std::nullopt;
    }
}

QString setAsideHelpText() {
    const QString blankLine = QStringLiteral("\r\n\r\n");
    const QStringList paragraphs{
        QStringLiteral("NEW FOR 2020 AND BEYOND."),
        QStringLiteral("Setting the Federal Income Designation Election on a building by building basis is no longer "
                       "supported and is set for all buildings here in the Property screen."),
        QStringLiteral("The Federal Income Designation now includes 'Average Income' as an option."),
        QStringLiteral("If a '20/50 or 40/60' set-aside election is being used the 'H/Hold meets Federal Income "
                       "Restriction at' value in the Tenant Certification screen will default to '50' or '60' based "
                       "on the selected election when a new certification is manually entered (Not using the XML "
                       "Import process)."),
        QStringLiteral("If you set the Federal Designation Election for the Property to 'Average Income' when "
                       "certifying Tax Credit households (not Market or Employee) you will need to select a specific "
                       "'Set Aside Percentage' in the Tenant Certification screen whenever you manually add or edit "
                       "an Initial, Move In, Transfer In or Re-certification event."),
    };
    // Paragraphs are separated by a blank line and one more CRLF pair ends the text, so two
    // paragraphs A and B give A\r\n\r\nB\r\n\r\n.
    return paragraphs.join(blankLine) + blankLine;
}
