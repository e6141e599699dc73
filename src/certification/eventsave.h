#pragma once
// The save of the certification open for entry in the certification window: what the window holds
// becomes the certification's UnitEvents row, with the codes its options and boxes stand for.
//
// One transaction writes the row, deletes the other programs the user dropped, marks the unit
// vacant for a move-out and stamps the property's saved date; a failure leaves the file as it was
// and the caller keeps the entries for another try.
//
// Qt Core only.

#include "certification/certificationentries.h"
#include "certification/entrykeys.h"
#include "certification/rowfields.h"

namespace tic {

struct SaveContext {
    unitentry::CertificationKey stored;  // the certification's key as the file holds it
    short setAsideElection = 0;          // gMinSetAsideElection: 50, 60, 99 or 0
    int reportingYear = 0;               // gReportingYear's year
    bool hawaii = false;                 // the property lies in Hawaii (gState "HI")
    bool upgraded = false;               // the certification came from an upgraded file: its typed occupancy stands
    bool hudDataMissing = false;         // the entry checks found HUD-requested data missing
    bool memberLacksHudData = false;     // gBldgHighlighted: a household member lacks HUD-requested data
    bool deleteOtherPrograms = false;    // the user dropped "e. Other Programs"
    bool caMode = false;                 // the California edition: "a. Tax Credit" decides the unit type
};

struct SaveResult {
    unitentry::CertificationKey saved;  // the key the row has now (type and date may have changed)
    QString numOccupants;               // the occupancy written
    bool leaving = false;               // a move-out or transfer-out: no HUD data is missing for it
};

// Writes the certification. Raises the database's AppError (nothing written) on failure.
SaveResult mEventSave(db::Database& db, const CertificationEntries& entries, const SaveContext& context);

// The UnitEvents fields a save writes of the entries as they stand: what the certification holds
// once saved (the occupants as the entries count them; the HUD mark and the record stamp aside).
unitentry::Fields savedFields(const CertificationEntries& entries, const SaveContext& context);

// The row's missing-HUD-data mark: "X" for a tax-credit certification of the reporting year that
// lacks HUD-requested data (itself or a member), unless it is leaving or a Hawaii bond or RHTF one.
QString hudMissingMark(const CertificationEntries& entries, const SaveContext& context);

// Whether the certification counts for the tax credit: its LIHTC status "Tax Credit", or in the
// California edition (which does not show the status) its box "a. Tax Credit".
bool countsForTaxCredit(const CertificationEntries& entries, bool caMode);

// Whether the type keeps the LIHTC certification date and household size ("SELF", "THIF").
bool isSelfCertificationType(const QString& typeText);

}  // namespace tic
