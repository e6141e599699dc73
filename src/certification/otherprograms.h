#pragma once
// The other programs of a certification ("e. Other Programs" of Part VIII): OtherProgram rows of a
// program name and an income status, at most six per certification.
//
// Each change is one transaction: the row itself, the certification's flags that follow the list
// (HUDOtherPrograms 1 while programs are listed, 0 when none is; HI_RHTF while "RHRF" is listed),
// its RecordSource and RecordDate, and the property's FileSavedDate. A failure leaves the file as
// it was.
//
// Program names are stored with at most 25 characters and compare without letter case, as the
// file compares them: a name is a duplicate when its stored form is listed already.
//
// Qt Core only.

#include <QString>

#include "certification/entrykeys.h"

namespace tic {

inline constexpr int kMaxOtherPrograms = 6;

// The name as the row stores it: its first 25 characters.
QString storedProgramName(const QString& typed);

int otherProgramCount(db::Database& db, const unitentry::CertificationKey& certification);

// Whether the certification lists `typed` (its stored form), leaving out the row `except` (the
// stored name of the row being changed; "" leaves out none).
bool otherProgramListed(db::Database& db, const unitentry::CertificationKey& certification, const QString& typed,
                        const QString& except = {});

struct OtherProgramEntry {
    QString name;          // as typed
    QString incomeStatus;  // as typed: digits and points
};

enum class ProgramWrite {
    Written,
    Duplicate,  // another row lists the name: nothing written
    Gone,       // the row to change is no longer there: nothing written
};

// What the certification's flags are after a change.
struct ProgramFlags {
    bool anyListed = false;
    bool rhrfListed = false;
};

// Adds a program; the certification's whole key goes into the row (ProjectId and BldgState from
// the unit key).
ProgramWrite addOtherProgram(db::Database& db, const unitentry::CertificationKey& certification,
                             const OtherProgramEntry& entry, ProgramFlags& flags);
// Changes the program stored as `current` to the entry's name and income status.
ProgramWrite changeOtherProgram(db::Database& db, const unitentry::CertificationKey& certification,
                                const QString& current, const OtherProgramEntry& entry, ProgramFlags& flags);
// Deletes the program stored as `name`; false when no such row was there (nothing written).
bool deleteOtherProgram(db::Database& db, const unitentry::CertificationKey& certification, const QString& name,
                        ProgramFlags& flags);

// Whether the certification lists "RHRF", Hawaii's Rental Housing Revolving Fund.
bool rhrfListed(db::Database& db, const unitentry::CertificationKey& certification);

// Marks HI_RHTF on every active certification of the unit that lists "RHRF" (a flag already set
// stays set; none is cleared). Answers how many certifications were marked.
int markRHRFCertifications(db::Database& db, const unitentry::UnitKey& unit);

}  // namespace tic
