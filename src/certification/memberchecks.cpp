/*
 * Decodes a member row's codes into display texts, using lookup tables read once per household.
 * When the checks apply, it marks each HUD item whose text came out empty. memberChecksApply
 * decides whether the checks apply. householdLacksHudData judges through the HUD rules instead, on
 * the stored certification.
 */
#include "certification/memberchecks.h"

#include <QStringList>

#include "certification/hudbars.h"
#include "common/entrytext.h"

namespace tic {

namespace {

// Sorted by display, so for a code listed more than once, the entry kept is the one whose display
// sorts first.
QHash<QString, QString> lookupDisplays(db::Database& db, const QString& type) {
    QHash<QString, QString> displays;
    db::Recordset rows = db.openRecordset(
        QStringLiteral("SELECT [Code], [Display] FROM [Lookups] WHERE [Type] = ? ORDER BY [Display]"), {type});
    for (; !rows.eof(); rows.moveNext()) {
        // Keys are lower-cased, and checkMember lower-cases the row's codes too, so letter case
        // never decides a match.
        const QString code = rows[QStringLiteral("Code")].toString().toLower();
        if (!displays.contains(code)) {
            displays.insert(code, rows[QStringLiteral("Display")].toString());
        }
    }
    return displays;
}

// Only the texts "1" and "2" are decoded; Null, 3 or anything else reads "".
QString studentText(const db::Value& code) {
    const QString text = code.toString();
    if (text == QLatin1String("1")) {
        return QStringLiteral("Yes");
    }
    return text == QLatin1String("2") ? QStringLiteral("No") : QString();
}

}  // namespace

MemberLookups readMemberLookups(db::Database& db) {
    return {lookupDisplays(db, QStringLiteral("RELATE")), lookupDisplays(db, QStringLiteral("DISABLED"))};
}

MemberMarks checkMember(const MemberRow& row, const MemberLookups& lookups, bool checksApply) {
    MemberMarks marks;
    // An unknown or empty code reads "", as the QHash default.
    marks.relationshipText = lookups.relationships.value(row.relationship.toLower());
    marks.disabledText = lookups.disabilities.value(row.disabled.toLower());
    marks.studentText = studentText(row.fullTimeStudent);
    // When the value gives no short date, its raw text is shown instead, so a stored value that is
    // not a date is still visible.
    marks.dateOfBirthText = entrytext::shortDateText(row.dateOfBirth.toDate());
    if (marks.dateOfBirthText.isEmpty()) {
        marks.dateOfBirthText = row.dateOfBirth.toString();
    }
    // Without the checks, every mark stays false and the cells show only the decoded texts.
    if (!checksApply) {
        return marks;
    }
    marks.lastName = row.lastName.isEmpty();
    marks.firstName = row.firstName.isEmpty();
    // Marked when the code has no display text, whether it is unknown or empty.
    marks.relationship = marks.relationshipText.isEmpty();
    marks.dateOfBirth = marks.dateOfBirthText.isEmpty();
    marks.student = marks.studentText.isEmpty();
    // "NONE" counts the same as an empty member ID.
    marks.memberID = row.memberID.isEmpty() || row.memberID == QLatin1String("NONE");
    marks.disabled = marks.disabledText.isEmpty();
    // A missing date of birth shows as "X" in its cell.
    if (marks.dateOfBirth) {
        marks.dateOfBirthText = QStringLiteral("X");
    }
    // Also missing: an empty relationship code, even if the lookups give an empty code a display,
    // and a row whose HUDMissingData is exactly "X".
    marks.missing = marks.lastName || marks.firstName || marks.relationship || marks.dateOfBirth || marks.student ||
                    marks.memberID || marks.disabled || row.relationship.isEmpty() ||
                    row.hudMissingData == QLatin1String("X");
    return marks;
}

bool memberChecksApply(const HouseholdCheck& check) {
    // All four conditions must hold; any one failing turns the checks off.
    return check.taxCredit && isHudReportedType(check.typeText) && check.isHUDEvent && !check.hawaiiBondRHTF;
}

// Each column name is asked for once and must match the Member columns.
MemberRow memberRowOf(const std::function<db::Value(const QString&)>& field) {
    MemberRow row;
    row.lastName = field(QStringLiteral("LastName")).toString();
    row.firstName = field(QStringLiteral("FirstName")).toString();
    row.relationship = field(QStringLiteral("Relationship")).toString();
    row.dateOfBirth = field(QStringLiteral("DateOfBirth"));
    row.fullTimeStudent = field(QStringLiteral("FullTimeStudent"));
    row.memberID = field(QStringLiteral("MemberID")).toString();
    row.disabled = field(QStringLiteral("Disabled")).toString();
    row.hudMissingData = field(QStringLiteral("HUDMissingData")).toString();
    return row;
}

bool householdLacksHudData(db::Database& db, const unitentry::CertificationKey& certification) {
    // A certification that cannot be found lacks nothing.
    const std::optional<HudView> view = storedHudView(db, certification);
    return view && anyMemberLacksHudData(*view);
}

}  // namespace tic
