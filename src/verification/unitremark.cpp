/*
 * Decides the marks of one unit, its building and its property after an edit, from facts already
 * read. remarkUnit returns no marks at all when the unit-type gate fails. Otherwise UnitRemarker
 * marks all three when a certification in the period is marked, when none lies in the period, or
 * when the unit lacks fields. In every other case it clears the unit and judges the building and
 * property by their own fields and the marks around them. A BIN format status of "X" marks the
 * building and the property on every path.
 */
#include "verification/unitremark.h"

#include "verification/hudmarks.h"

namespace hudverify {

namespace {

const QString kMarked = QStringLiteral("X");

class UnitRemarker {
public:
    UnitRemarker(const UnitRemarkFacts& facts, bool caMode) : f_(facts), caMode_(caMode) {}

    UnitRemarks run() {
        if (f_.markedCertificationInPeriod) {
            markAll();
            rollUpFromUnitsAndBuildings();
        } else if (!f_.certificationInPeriod || unitFieldsMissing(f_.unit)) {
            markAll();
        } else {
            marks_.unit = QString();
            checkBuildingAndProperty();
        }
        if (f_.building.binFormatStatus.toString() == kMarked) {
            marks_.building = kMarked;
            marks_.property = kMarked;
        }
        return marks_;
    }

private:
    void markAll() {
        marks_.unit = kMarked;
        marks_.building = kMarked;
        marks_.property = kMarked;
    }

    // The building's and property's own fields, then the marked certifications below them. A
    // marked certification of the building marks the property too, as it does in the whole-file
    // verification.
    void checkBuildingAndProperty() {
        if (buildingAddressMissing(f_.building)) {
            marks_.building = kMarked;
            marks_.property = kMarked;
            return;
        }
        marks_.building = QString();
        if (caMode_) {
            if (propertyFieldsMissing(f_.property)) {
                marks_.property = kMarked;
                return;
            }
            marks_.property = QString();
        }
        if (f_.buildingHasMarkedCertification) {
            marks_.building = kMarked;
            marks_.property = kMarked;
            return;
        }
        // When the property has a marked certification elsewhere, the property mark stays as set
        // before: outside caMode that is unset, so the stored mark is kept.
        if (!f_.propertyHasMarkedCertification) {
            marks_.property = QString();
        }
        rollUpFromUnitsAndBuildings();
    }

    void rollUpFromUnitsAndBuildings() {
        // On the cleared-unit path marks_.unit is the empty text, so a stored "X" on this unit no
        // longer marks the building; other units count by their stored marks.
        if (f_.otherUnitOfBuildingMarked || isMarked(marks_.unit, f_.unit.mark)) {
            marks_.building = kMarked;
            marks_.property = kMarked;
        } else if (f_.otherBuildingOfPropertyMarked || isMarked(marks_.building, f_.building.mark)) {
            marks_.property = kMarked;
        }
    }

    // A record's mark as it stands now: the one set here, else the stored one.
    static bool isMarked(const std::optional<QString>& set, const db::Value& stored) {
        return set ? *set == kMarked : (!stored.isNull() && stored.toString() == kMarked);
    }

    const UnitRemarkFacts& f_;
    bool caMode_;
    UnitRemarks marks_;
};

}  // namespace

bool passesUnitTypeGate(const UnitRemarkFacts& facts) {
    return !facts.hasCertification ||
           (!facts.newestUnitType.isNull() && facts.newestUnitType.toString() == QLatin1String("LI"));
}

UnitRemarks remarkUnit(const UnitRemarkFacts& facts, bool caMode) {
    if (!passesUnitTypeGate(facts)) {
        return {};
    }
    return UnitRemarker(facts, caMode).run();
}

}  // namespace hudverify
