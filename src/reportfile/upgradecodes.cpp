/*
 * Translates old certification codes into current values for the upgrades. rentAssistanceSource
 * maps subsidy letters to assistance sources, setHomeProgram marks the HOME program and its income
 * status, and currentRaceCode renames one race code. No state is kept across calls; the subsidy
 * map is built once, on first use.
 */
#include "reportfile/upgradecodes.h"

#include <map>

#include "reportfile/upgraderows.h"

namespace upgrade {

bool isBlank(const db::Value& value) { return value.isNull() || value.toString().isEmpty(); }

// The lookup is case-sensitive, so "s8v" gives no source. A Null subsidy gives none regardless of
// its text.
std::optional<QString> rentAssistanceSource(const db::Value& subsidyType) {
    static const std::map<QString, QString> sources = {
        {QStringLiteral("S8V"), QStringLiteral("5")},
        {QStringLiteral("S8P"), QStringLiteral("6")},
        {QStringLiteral("RHS"), QStringLiteral("7")},
        {QStringLiteral("O"), QStringLiteral("8")},
    };
    const auto found = sources.find(subsidyType.toString());
    return subsidyType.isNull() || found == sources.end() ? std::nullopt : std::optional<QString>(found->second);
}

void setHomeProgram(NewRows& row, const db::Value& homeStatus) {
    if (isBlank(homeStatus)) {
        return;
    }
    row.set(QStringLiteral("HUDHOME"), 1);
    // Any other non-blank status, such as "HX", marks HUDHOME alone.
    if (homeStatus.toString() == QLatin1String("HL")) {
        row.set(QStringLiteral("HUDHOMEIncomeStatus"), 1);
    } else if (homeStatus.toString() == QLatin1String("HH")) {
        row.set(QStringLiteral("HUDHOMEIncomeStatus"), 2);
    }
}

db::Value currentRaceCode(const db::Value& race) {
    return race.toString() == QLatin1String("NA") ? db::Value(QStringLiteral("TDR")) : race;
}

}  // namespace upgrade
