/*
 * Classifies rows by their texts alone, and RowList appends rows while keeping a per-section
 * complete flag and a run-wide problem flag.
 */
#include "verification/validationrows.h"

namespace validation {

// Example: "Owner City" is a problem; " Property Information Complete" and an empty item are not.
bool isProblemRow(const Row& row) { return !row.information.isEmpty() && row.information.front() != QLatin1Char(' '); }

bool isPropertyHeaderRow(const Row& row) { return row.where.startsWith(QLatin1String("##")); }

bool isLocatableProblem(const Row& row) { return isProblemRow(row) && row.information.front() != QLatin1Char('#'); }

void RowList::add(const QString& where, const QString& location, const QString& information, const Place& place) {
    rows_.push_back({where, location, information, place});
}

void RowList::problem(const QString& where, const QString& location, const QString& item, const Place& place) {
    problemLeavingComplete(where, location, item, place);
    // Once set, problemFound_ stays true for the rest of the run. Only the section flag is reset,
    // by startSection.
    sectionComplete_ = false;
}

void RowList::problemLeavingComplete(const QString& where, const QString& location, const QString& item,
                                     const Place& place) {
    add(where, location, item, place);
    problemFound_ = true;
}

}  // namespace validation
