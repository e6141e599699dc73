/*
 * Builds the building windows' messages that take values, and the two BIN format help texts, as
 * strings ready for a message box or the help box.
 */
#include "buildingeditor/buildingtexts.h"

#include <QStringList>

#include "common/setasideelection.h"

namespace buildingtext {

namespace {

// Each line ends in a line break, the last one too.
QString lines(const QStringList& text) { return text.join(kCRLF) + kCRLF; }

}  // namespace

// shownBIN is inserted as given, for example "Bldg: MD-08-10101 already exists. Please enter a
// different Building Number."
QString duplicateBuilding(const QString& shownBIN) {
    return QStringLiteral("Bldg: ") + shownBIN +
           QStringLiteral(" already exists. Please enter a different Building Number.");
}

QString buildingGone(const QString& bin) {
    return QStringLiteral("Bldg: ") + bin +
           QStringLiteral(
               " is no longer in the report file. It may have been deleted or renumbered; select CANCEL "
               "and choose the building again on the Home Page.");
}

// A caption of Units and a typed 3.5 give "'Units (3.5)' must be a whole number. Please correct it
// or leave it empty."
QString notAWholeNumber(const QString& caption, const QString& typed) {
    return QStringLiteral("'") + caption + QStringLiteral(" (") + typed +
           QStringLiteral(")' must be a whole number. Please correct it or leave it empty.");
}

QString setAsideElection(int code, const QString& otherwise) {
    // The code is narrowed to short for setAsideElectionName, and `otherwise` is used when that
    // lookup gives no name.
    return setAsideElectionName(static_cast<short>(code)).value_or(otherwise);
}

QString binHelpHUD() {
    // Built through lines, so every line ends in CRLF, the last one too. The empty entries give
    // blank lines, and the example line is indented by 25 spaces.
    return lines({
        QStringLiteral("BIN: "),
        QStringLiteral("Enter the building number assigned to the building. HUD requires that this be in the format "),
        QStringLiteral("described below even if it is different than what's on the IRS 8609 form for this building."),
        QString(),
        QStringLiteral("BIN FORMAT:"),
        QStringLiteral("The BIN must be formatted as ST-YY-NNNNN  where:"),
        QStringLiteral("   - ST is the state abbreviation (AS, CA, CT, HI, MA, MD, VI, WV)"),
        QStringLiteral("   - YY is the last 2 digits of the allocation year (93, 08, 10, etc.)"),
        QStringLiteral("   - NNNNN is the building number within the project (10101, 10102, etc.)"),
        QString(),
        QStringLiteral("For example: A project located in Maryland allocated in 2008 could have BINs numbered: "),
        QString(),
        QString(25, QLatin1Char(' ')) + QStringLiteral("MD-08-10101,   MD-08-10102,  MD-08-10103  etc."),
    });
}

QString binHelpCA() {
    // Same layout as binHelpHUD, but with the California format and example.
    return lines({
        QStringLiteral("BIN: "),
        QStringLiteral("Enter the building number assigned to the building. This must be in  the format "),
        QStringLiteral("described below even if it is different than what's on the IRS 8609 form for this building."),
        QString(),
        QStringLiteral("BIN FORMAT:"),
        QStringLiteral("The BIN must be formatted as CA-YY-PPPNN  where:"),
        QStringLiteral("   - YY is the last 2 digits of the allocation year (93, 02, 10, etc.)"),
        QStringLiteral("   - PPP is the project specific number provided by VIZO (041, 140, etc.)"),
        QStringLiteral("   - NN is the building number within the project (01, 02, 03, etc.)"),
        QString(),
        QStringLiteral("For example: A project with a VIZO# of CA-2010-140 would have BINs numbered: "),
        QString(),
        QString(25, QLatin1Char(' ')) + QStringLiteral("CA-10-14001,   CA-10-14002,   CA-10-14003 etc."),
    });
}

}  // namespace buildingtext
