/*
 * Computes the missing-data marks for one property from its snapshot alone, without touching the
 * database. PropertyJudge first indexes certifications by unit and units by building. It then
 * walks each building and its units, judging each unit's newest certification within the reporting
 * period by the hudrules verdict. Marked certifications then push Missing onto their unit,
 * building and property; when none is marked, buildings and units are judged again on their own
 * fields. A Pending state, for units without a certification in the year, ends as Missing, and
 * finish turns each mark into "X" or the empty text.
 */
#include "verification/hudmarks.h"

#include "common/bin.h"
#include "common/setasideelection.h"

namespace hudverify {

namespace {

// "Pending" stands for a unit without a report for the year, and for its building and property,
// until the roll-up has seen the whole property; it never leaves this computation.
enum class Mark { None, Missing, Pending };

// Null and empty text count alike as missing.
bool isNullOrEmpty(const db::Value& value) { return value.isNull() || value.toString().isEmpty(); }

// A Null never matches, so a Null unit type is neither exempt nor LI.
bool isText(const db::Value& value, QLatin1String text) { return !value.isNull() && value.toString() == text; }

bool isExemptUnitType(const db::Value& unitType) {
    return isText(unitType, QLatin1String("MKT")) || isText(unitType, QLatin1String("EMP"));
}

bool isMoveOut(const db::Value& eventType) {
    return isText(eventType, QLatin1String("MO")) || isText(eventType, QLatin1String("TO"));
}

// Newest first: by date, then by number, then by the order the rows were written.
bool newer(const CertificationRecord& a, const CertificationRecord& b) {
    // Dates compare as stored text. For example, two rows with the same date and numbers 2 and 3:
    // number 3 is newer; if the numbers are equal too, the higher rowid wins.
    if (a.eventDate != b.eventDate) {
        return a.eventDate > b.eventDate;
    }
    if (a.eventNumber != b.eventNumber) {
        return a.eventNumber > b.eventNumber;
    }
    return a.rowid > b.rowid;
}

class PropertyJudge {
public:
    // These indexes assume that every certification's unit and every unit's building is a valid
    // position in the snapshot's lists.
    PropertyJudge(const PropertySnapshot& s, const VerifyContext& context) : s_(s), context_(context) {
        certificationsOfUnit_.resize(s.units.size());
        for (std::size_t c = 0; c < s.certifications.size(); ++c) {
            certificationsOfUnit_[s.certifications[c].unit].push_back(static_cast<int>(c));
        }
        unitsOfBuilding_.resize(s.buildings.size());
        for (std::size_t u = 0; u < s.units.size(); ++u) {
            unitsOfBuilding_[s.units[u].building].push_back(static_cast<int>(u));
        }
        election_ = setAsideElectionCode(s.property.minSetAsideElection);
    }

    PropertyMarks run() {
        // Outside caMode the property starts unmarked. In caMode, its own fields or a PIN format
        // status of "X" mark it.
        property_ = context_.caMode && (propertyFieldsMissing(s_.property) ||
                                        isText(s_.property.pinFormatStatus, QLatin1String("X")))
                        ? Mark::Missing
                        : Mark::None;
        out_.members.resize(s_.members.size());
        out_.certifications.resize(s_.certifications.size());
        out_.vacant.resize(s_.units.size());
        // Without buildings nothing below is walked, so finish returns empty building and unit
        // lists, and only the property's own mark counts.
        if (!s_.buildings.empty()) {
            walkBuildings();
            rollUp();
        }
        return finish();
    }

private:
    void walkBuildings() {
        buildings_.resize(s_.buildings.size());
        binFailed_.resize(s_.buildings.size());
        units_.resize(s_.units.size());
        for (std::size_t b = 0; b < s_.buildings.size(); ++b) {
            binFailed_[b] = !gFormatBIN_Silent(s_.buildings[b].bin);
            // A building with no units is marked as well, alongside a missing address or a failed
            // BIN.
            buildings_[b] = buildingAddressMissing(s_.buildings[b]) || binFailed_[b] || unitsOfBuilding_[b].empty()
                                ? Mark::Missing
                                : Mark::None;
            for (int u : unitsOfBuilding_[b]) {
                walkUnit(u);
            }
        }
    }

    void walkUnit(int u) {
        units_[u] = unitFieldsMissing(s_.units[u]) ? Mark::Missing : Mark::None;
        // A unit with a certification dated in the period is examined and moves the progress on.
        const int examined = newestCertification(u, true);
        if (examined >= 0) {
            examine(u, examined);
            ++out_.unitsAdvanced;
            return;
        }
        const int newest = newestCertification(u, false);
        // Exempt when its newest certification of any date is MKT or EMP. The unit keeps its
        // field-based mark and does not advance the progress.
        if (newest >= 0 && isExemptUnitType(s_.certifications[newest].unitType)) {
            return;
        }
        // Pending spreads up the chain. For example, one such unit makes its building and the
        // property end as Missing, even when their own fields are complete.
        units_[u] = Mark::Pending;
        buildings_[s_.units[u].building] = Mark::Pending;
        property_ = Mark::Pending;
        ++out_.unitsAdvanced;
    }

    // The unit's newest active certification, of the reporting year only or of any date; -1: none.
    int newestCertification(int u, bool ofTheYear) const {
        int best = -1;
        for (int c : certificationsOfUnit_[u]) {
            const CertificationRecord& candidate = s_.certifications[c];
            if (ofTheYear && !context_.period.contains(candidate.eventDate)) {
                continue;
            }
            if (best < 0 || newer(candidate, s_.certifications[best])) {
                best = c;
            }
        }
        return best;
    }

    void examine(int u, int c) {
        const CertificationRecord& certification = s_.certifications[c];
        // Only LI certifications are judged. Any other leaves vacant unset, so the stored isVacant
        // stays, and its members stay unjudged.
        if (!isText(certification.unitType, QLatin1String("LI"))) {
            return;
        }
        if (isMoveOut(certification.data[hudrules::CertField::EventType])) {
            // For a move-out or transfer-out, the unit is vacant only when the first four
            // characters of the date equal reportingYear. No rules run, and its members stay
            // unjudged.
            out_.vacant[u] = certification.eventDate.left(4) == context_.reportingYear;
            return;
        }
        out_.vacant[u] = false;
        std::vector<hudrules::Member> members;
        for (int m : certification.members) {
            members.push_back(s_.members[m].data);
        }
        const hudrules::Verdict verdict = hudrules::judgeCertification(certification.data, members, election_);
        if (verdict.certification) {
            certificationMissing_.push_back(c);
        }
        for (std::size_t i = 0; i < certification.members.size(); ++i) {
            // Pairs verdict.members with certification.members by position. Members of examined
            // certifications get "X" or the empty text; all other members stay unjudged and are
            // never written.
            out_.members[certification.members[i]] = verdict.members[i] ? QStringLiteral("X") : QString();
        }
    }

    void rollUp() {
        // When any certification is marked, only those chains are raised. Buildings and units keep
        // the marks the walk gave them.
        if (!certificationMissing_.empty()) {
            for (int c : certificationMissing_) {
                const int u = s_.certifications[c].unit;
                units_[u] = Mark::Missing;
                buildings_[s_.units[u].building] = Mark::Missing;
                property_ = Mark::Missing;
            }
        } else {
            for (std::size_t b = 0; b < s_.buildings.size(); ++b) {
                rollUpBuilding(b);
            }
        }
        settlePending();
    }

    // Without a marked certification the buildings and units are judged again on their own fields;
    // a building's units count only where one of them is marked.
    void rollUpBuilding(std::size_t b) {
        // Pending is kept; any other building is judged again on its address and BIN alone.
        if (buildings_[b] != Mark::Pending) {
            buildings_[b] = buildingAddressMissing(s_.buildings[b]) || binFailed_[b] ? Mark::Missing : Mark::None;
        }
        // Any building not None, Pending included, ends as Missing and marks the property.
        if (buildings_[b] != Mark::None) {
            buildings_[b] = Mark::Missing;
            property_ = Mark::Missing;
        }
        for (int u : unitsOfBuilding_[b]) {
            if (units_[u] != Mark::Pending) {
                units_[u] = unitFieldsMissing(s_.units[u]) ? Mark::Missing : Mark::None;
            }
            if (units_[u] != Mark::None) {
                units_[u] = Mark::Missing;
                buildings_[b] = Mark::Missing;
                property_ = Mark::Missing;
            }
        }
    }

    // Pending survives only where no roll-up touched it, for example an uncertified unit while a
    // certification elsewhere is marked.
    void settlePending() {
        for (Mark& mark : buildings_) {
            mark = mark == Mark::Pending ? Mark::Missing : mark;
        }
        for (Mark& mark : units_) {
            mark = mark == Mark::Pending ? Mark::Missing : mark;
        }
        property_ = property_ == Mark::Pending ? Mark::Missing : property_;
    }

    static QString text(Mark mark) { return mark == Mark::None ? QString() : QStringLiteral("X"); }

    PropertyMarks finish() {
        out_.property = text(property_);
        for (std::size_t b = 0; b < buildings_.size(); ++b) {
            out_.buildings.push_back(text(buildings_[b]));
            // The BIN status follows the format check alone, apart from the building's mark.
            out_.binFormatStatus.push_back(binFailed_[b] ? QStringLiteral("X") : QString());
        }
        for (Mark mark : units_) {
            out_.units.push_back(text(mark));
        }
        for (int c : certificationMissing_) {
            // Certifications that were not marked keep the empty text they got from the resize.
            out_.certifications[c] = QStringLiteral("X");
        }
        // out_ is moved out, so one judge yields its marks once; computePropertyMarks builds a
        // fresh judge for each call.
        return std::move(out_);
    }

    const PropertySnapshot& s_;
    const VerifyContext& context_;
    short election_ = 0;
    std::vector<std::vector<int>> certificationsOfUnit_;
    std::vector<std::vector<int>> unitsOfBuilding_;
    Mark property_ = Mark::None;
    std::vector<Mark> buildings_;
    std::vector<bool> binFailed_;
    std::vector<Mark> units_;
    // Positions in s_.certifications whose verdict marked the certification itself.
    std::vector<int> certificationMissing_;
    PropertyMarks out_;
};

}  // namespace

bool propertyFieldsMissing(const PropertyRecord& p) {
    return isNullOrEmpty(p.mngmntName) || isNullOrEmpty(p.ownerName) || isNullOrEmpty(p.gpName) ||
           isNullOrEmpty(p.siteState);
}

bool buildingAddressMissing(const BuildingRecord& b) {
    return isNullOrEmpty(b.streetAddress) || isNullOrEmpty(b.city) || isNullOrEmpty(b.zip);
}

// For these two fields only Null counts as missing, not empty.
bool unitFieldsMissing(const UnitRecord& u) { return u.bedrooms.isNull() || u.squareFootage.isNull(); }

PropertyMarks computePropertyMarks(const PropertySnapshot& snapshot, const VerifyContext& context) {
    return PropertyJudge(snapshot, context).run();
}

}  // namespace hudverify
