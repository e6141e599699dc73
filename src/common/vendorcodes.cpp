/*
 * Turns values of a vendor's file into the report file's codes. Small tables of code pairs map
 * exact texts. Each function decides what a text without a row yields: the text kept as it is,
 * Null, or no value at all. versionNumber reads the leading number of a version text, and race
 * uses it to apply its table only below version 4.
 */
#include "common/vendorcodes.h"

#include <QRegularExpression>
#include <utility>

namespace vendorcodes {

namespace {

using CodePairs = std::initializer_list<std::pair<const char*, const char*>>;

// The report code for `text` from a table of vendor codes; nothing when the table has no row for it.
std::optional<QString> lookUp(CodePairs table, const QString& text) {
    // The match is exact and case-sensitive, and the first matching pair wins; a "" entry matches
    // only empty text.
    for (const auto& [vendor, report] : table) {
        if (text == QLatin1String(vendor)) {
            return QString::fromLatin1(report);
        }
    }
    return std::nullopt;
}

// A yes/no/not-applicable answer of the file (no value, 0, 1) as the report file's 3, 2, 1.
std::optional<db::Value> yesNoNotApplicable(const db::Value& vendor) {
    // Null gives 3, trimmed "0" gives 2, trimmed "1" gives 1, and any other text, such as "yes",
    // gives no value.
    if (vendor.isNull()) {
        return db::Value(3);
    }
    const QString text = vendor.toString().trimmed();
    if (text == QLatin1String("0")) {
        return db::Value(2);
    }
    if (text == QLatin1String("1")) {
        return db::Value(1);
    }
    return std::nullopt;
}

db::Value upper(const db::Value& vendor) {
    return vendor.isNull() ? db::Value() : db::Value(vendor.toString().toUpper());
}

}  // namespace

double versionNumber(const QString& version) {
    // For example, "3.1 beta" reads as 3.1, ".5" as 0.5 and "4." as 4; "v4" has no leading number
    // and reads as 0.0.
    static const QRegularExpression leading(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = leading.match(version);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

std::optional<db::Value> rentAssistanceSource(const db::Value& vendor) {
    if (vendor.isNull()) {
        return std::nullopt;
    }
    const QString text = vendor.toString();
    // Null, empty text and "NA" give no value. "0" maps to empty text, and an unlisted code such
    // as "X" is kept as it is.
    if (text.isEmpty() || text == QLatin1String("NA")) {
        return std::nullopt;
    }
    const auto report = lookUp({{"S8V", "5"}, {"S8P", "6"}, {"RHS", "7"}, {"O", "8"}, {"0", ""}}, text);
    return db::Value(report.value_or(text));
}

std::optional<db::Value> allStudentHousehold(const db::Value& vendor) { return yesNoNotApplicable(vendor); }

db::Value studentUseCode(const db::Value& vendor) {
    if (vendor.isNull()) {
        return {};
    }
    const auto report =
        lookUp({{"NA", ""}, {"TANF", "1"}, {"JTPA", "2"}, {"SPWM", "3"}, {"MFJT", "4"}, {"FOST", "5"}, {"1530", "6"}},
               vendor.toString());
    // Unlisted codes pass through unchanged; "NA" becomes empty text.
    return report ? db::Value(*report) : vendor;
}

db::Value relationship(const db::Value& vendor) {
    if (vendor.isNull()) {
        return {};
    }
    const auto report = lookUp({{"D", "C"},
                                {"GC", "C"},
                                {"GP", "K"},
                                {"OF", "O"},
                                {"P", "K"},
                                {"R", "K"},
                                {"SB", "K"},
                                {"SO", "K"},
                                {"U", "C"}},
                               vendor.toString());
    // A code without a row, such as "S", is kept as it is.
    return report ? db::Value(*report) : vendor;
}

// Unlike allStudentHousehold, an answer that cannot be read becomes Null here instead of no value.
db::Value fullTimeStudent(const db::Value& vendor) { return yesNoNotApplicable(vendor).value_or(db::Value()); }

db::Value disabled(const db::Value& vendor, const QString& xmlVersion) {
    if (!vendor.isNull()) {
        const auto report =
            lookUp({{"D", "D"}, {"Y", "D"}, {"N", "ND"}, {"", "TDR"}, {"TDR", "TDR"}}, vendor.toString());
        if (report) {
            return db::Value(*report);
        }
    }
    // The version is compared exactly: "2.0" gives "ND", while "2.00" or any other version gives
    // empty text.
    return db::Value(xmlVersion == QLatin1String("2.0") ? QStringLiteral("ND") : QString());
}

db::Value race(const db::Value& vendor, const QString& xmlVersion) {
    // Version text without a leading number reads as 0, so the table applies to it too; from
    // version 4 on, the value is only upper-cased.
    if (!vendor.isNull() && versionNumber(xmlVersion) < 4) {
        const auto report = lookUp({{"NH", "PO"}, {"A", "AO"}, {"NA", "TDR"}}, vendor.toString());
        if (report) {
            return db::Value(*report);
        }
    }
    // upper keeps Null as Null, so a missing race stays missing.
    return upper(vendor);
}

db::Value ethnicity(const db::Value& vendor) { return upper(vendor); }

}  // namespace vendorcodes
