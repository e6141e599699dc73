#pragma once
// A new certification of the current unit: the duplicate check and the UnitEvents row.

#include <QDate>
#include <QString>
#include <optional>

#include "certification/entrykeys.h"

namespace unitentry {

// What the certification frame and the current property give a new certification.
struct CertificationEntry {
    QString typeCode;
    QDate effectiveDate;
    std::optional<QDate> moveInDate;     // LihtcQualificationDate; Null when not given
    std::optional<QDate> lihtcCertDate;  // self-certifications only
    std::optional<int> householdSize;    // self-certifications only
    QString headOfHousehold;             // "Last, First"
    short setAsideElection = 0;          // 50, 60, 99 (income averaging) or 0
    bool caMode = false;
    bool hawaiiBondRHTF = false;
};

inline const QString kSelfCertification = QStringLiteral("SELF");

// Whether an active certification of the unit (IncAvgNotActive False) has this type and
// effective date, whatever its number.
bool certificationExists(db::Database& db, const UnitKey& unit, const QString& typeCode, const QDate& date);

// Adds the UnitEvents row with the unit's next number (the highest among its active
// certifications plus one) and answers its key. Runs inside the caller's transaction. A unit whose
// highest number is already the largest a certification number can hold raises error 6 (overflow).
CertificationKey addCertification(db::Database& db, const UnitKey& unit, const CertificationEntry& entry);

}  // namespace unitentry
