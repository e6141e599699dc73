/*
 * Supplies the certification window's lists as RecordSource pairs of SQL and bound parameters.
 * These cover a unit's active certifications in a chosen order, a certification's members and
 * other programs, and an always-empty source. It also defines the grid's columns and the texts
 * cells show: event-type names from Lookups, dates, the HUD mark, and amounts through entrytext.
 */
#include "certification/ticlist.h"

#include "common/entrytext.h"

namespace tic {

namespace {

const QString kListedActive = QStringLiteral(" AND [IncAvgNotActive] = 0");

// MissingHUD sorts by the mark descending, so non-empty marks come before empty ones, then the
// latest certification first. Any value not named here falls to Latest.
QString orderBy(ListOrder order) {
    switch (order) {
        case ListOrder::Earliest:
            return QStringLiteral(" ORDER BY [EventDate] ASC, [EventNumber] ASC");
        case ListOrder::MissingHUD:
            return QStringLiteral(" ORDER BY [HUDMissingData] DESC, [EventDate] DESC, [EventNumber] DESC");
        case ListOrder::Latest:
        default:
            return QStringLiteral(" ORDER BY [EventDate] DESC, [EventNumber] DESC");
    }
}

}  // namespace

std::vector<GridColumn> listColumns() {
    return {
        GridColumn{QStringLiteral("HUDMissingData"), QStringLiteral("HUD"), 36},
        GridColumn{QStringLiteral("HeadHoushold"), QStringLiteral("Head of Household"), 176},
        GridColumn{QStringLiteral("EventDate"), QStringLiteral("Cert Date"), 72},
        GridColumn{QString(), QStringLiteral("Cert Type"), 120},
        GridColumn{QStringLiteral("EventType"), QStringLiteral("CertTypeCode"), 60, false},
    };
}

RecordSource certificationList(const unitentry::UnitKey& unit, ListOrder order) {
    db::Params params;
    const QString where = unitentry::unitWhere(unit, params);
    // Only the unit's certifications with IncAvgNotActive 0 are listed.
    return {QStringLiteral("SELECT * FROM [UnitEvents] WHERE ") + where + kListedActive + orderBy(order), params};
}

RecordSource memberList(const unitentry::CertificationKey& certification) {
    db::Params params;
    // Members and other programs are both found through memberLevelCertificationWhere, with the
    // same key fields.
    const QString where = unitentry::memberLevelCertificationWhere(certification, params);
    return {
        QStringLiteral("SELECT * FROM [Member] WHERE ") + where + QStringLiteral(" ORDER BY [HUD_MemberNumber] ASC"),
        params};
}

RecordSource otherProgramList(const unitentry::CertificationKey& certification) {
    db::Params params;
    const QString where = unitentry::memberLevelCertificationWhere(certification, params);
    return {
        QStringLiteral("SELECT * FROM [OtherProgram] WHERE ") + where + QStringLiteral(" ORDER BY [NameOfTheProgram]"),
        params};
}

// The always-false condition gives the table's columns with no rows.
RecordSource noRows(const QString& table) { return {QStringLiteral("SELECT * FROM [%1] WHERE 0 = 1").arg(table), {}}; }

TypeDisplays eventTypeDisplays(db::Database& db) {
    TypeDisplays displays;
    db::Recordset rows = db.openRecordset(
        QStringLiteral("SELECT [Code], [Display] FROM [Lookups] WHERE [Type] = 'EVENT' ORDER BY [Display]"));
    for (; !rows.eof(); rows.moveNext()) {
        const QString code = rows[QStringLiteral("Code")].toString().toLower();
        if (!displays.contains(code)) {
            displays.insert(code, rows[QStringLiteral("Display")].toString());
        }
    }
    return displays;
}

QString certTypeText(const TypeDisplays& displays, const QString& code) {
    // The lookup ignores case because keys were lower-cased. An unknown code is shown as is only
    // when it is exactly "Status Change"; any other, such as "XX", shows as "(XX) Unknown".
    const auto found = displays.constFind(code.toLower());
    if (found != displays.constEnd()) {
        return *found;
    }
    if (code == QLatin1String("Status Change")) {
        return code;
    }
    return QStringLiteral("(") + code + QStringLiteral(") Unknown");
}

QString certDateText(const db::Value& date) {
    const QDate day = date.toDate();
    // Valid dates show as MM-dd-yy. Anything that does not convert falls back to the value's own
    // text.
    return day.isValid() ? day.toString(QStringLiteral("MM-dd-yy")) : date.toString();
}

// Only an exact upper-case "X" marks the cell; "x" does not.
bool hudCellMarked(const QString& mark) { return mark == QLatin1String("X"); }

RecordSource eventTypeChoices() {
    // Only these seven codes are offered, sorted by their display text.
    return {QStringLiteral("SELECT * FROM [Lookups] WHERE [Type] = 'EVENT' AND [Code] IN "
                           "('SELF', 'MI', 'MO', 'TI', 'TO', 'R', 'IC') ORDER BY [Display]"),
            {}};
}

// The date, amount and number helpers below pass straight through to entrytext, so the grid shows
// and parses values the way the entry boxes do.
QString shownDate(const QDate& date) { return entrytext::dateText(date); }

std::optional<double> amountValue(const QString& text) { return entrytext::number(text); }

QString shownAmount(const QString& text) { return entrytext::reformatAmount(text); }

}  // namespace tic
