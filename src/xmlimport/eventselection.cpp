/*
 * Filters a unit's interim certifications to the reporting window and the seven accepted types,
 * then either sorts them oldest first or keeps only the newest one. The unit's vacancy is read
 * from the last certification kept. Ties on a date are broken by stored row or by EventNumber, so
 * the result does not depend on the input order.
 */
#include "xmlimport/eventselection.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace eventselection {

namespace {

// A strict weak order: by date, then by stored row, so certifications on one date keep the order
// in which they were stored.
bool oldestFirst(const Candidate& a, const Candidate& b) { return a.date != b.date ? a.date < b.date : a.row < b.row; }

bool newestFirstLowestNumber(const Candidate& a, const Candidate& b) {
    if (a.date != b.date) {
        return a.date > b.date;
    }
    return a.number != b.number ? a.number < b.number : a.row < b.row;
}

bool movesOut(const QString& type) { return type == QLatin1String("MO") || type == QLatin1String("TO"); }

}  // namespace

Window reportingYear(const QString& year) {
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(year).hasMatch()) {
        return {};
    }
    const int y = year.toInt();
    return {QDate(y, 1, 1), QDate(y, 12, 31)};
}

bool acceptedType(const QString& type) {
    static const std::array<QLatin1String, 7> accepted = {
        QLatin1String("MI"), QLatin1String("TI"), QLatin1String("IC"),  QLatin1String("R"),
        QLatin1String("MO"), QLatin1String("TO"), QLatin1String("SELF")};
    return std::find(accepted.begin(), accepted.end(), type) != accepted.end();
}

std::vector<Candidate> selectForUnit(std::vector<Candidate> unit, const Window& window, bool california) {
    std::erase_if(unit, [&window](const Candidate& c) { return !window.contains(c.date) || !acceptedType(c.type); });
    if (!california) {
        std::sort(unit.begin(), unit.end(), oldestFirst);
        return unit;
    }
    if (unit.empty()) {
        return unit;
    }
    // With the newest-first order, min_element picks the latest date, then the lowest EventNumber,
    // then the lowest row. For example, of two certifications on one date numbered 3 and 1, number
    // 1 is kept.
    return {*std::min_element(unit.begin(), unit.end(), newestFirstLowestNumber)};
}

std::optional<bool> vacancyAfter(const std::vector<Candidate>& converted) {
    if (converted.empty()) {
        return std::nullopt;
    }
    return movesOut(converted.back().type);
}

}  // namespace eventselection
