#pragma once
// Which of a unit's interim certifications the conversion turns into certifications of the report,
// and the unit's vacancy afterwards, as rules on the unit's certifications.
//
// Seven types are taken, exactly as written: "MI", "TI", "IC", "R", "MO", "TO" and "SELF".
// RAZ edition: every such certification inside the XML file's reporting period, oldest first.
// California edition: only the unit's most recent one inside the reporting year (of several on
// that date, the lowest EventNumber).

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace eventselection {

struct Candidate {
    std::int64_t row = 0;     // where it is stored: of several on one date, the first stored comes first
    QDate date;               // EventDate
    QString type;             // EventType
    std::int64_t number = 0;  // EventNumber
};

// Both days included; an invalid window holds no day.
struct Window {
    QDate from;
    QDate to;
    bool contains(const QDate& day) const {
        return day.isValid() && from.isValid() && to.isValid() && day >= from && day <= to;
    }
};

// 1 January to 31 December of the four-digit year; an invalid window for anything else.
Window reportingYear(const QString& year);

bool acceptedType(const QString& type);

// The certifications converted for the unit, in the order they are converted.
std::vector<Candidate> selectForUnit(std::vector<Candidate> unit, const Window& window, bool california);

// isVacant as the last converted certification leaves it: true after a move-out or transfer-out,
// false after any other; nothing when none was converted (the unit keeps its value).
std::optional<bool> vacancyAfter(const std::vector<Candidate>& converted);

}  // namespace eventselection
