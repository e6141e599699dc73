#pragma once
// The reconciliation of the California edition: every property of the report file against the
// state list CAProps.dat and against the rest of the file. It finds five kinds of issue:
//   - a property without buildings, or without units;
//   - a property without an active certification dated in the HUD reporting year;
//   - a CTCAC# that two or more properties share;
//   - a CTCAC# that is not on the state list.
// The findings go to the reconciliation database PropsReconcile.dat of the program folder (the
// issues report reads it) and to three Yes/No fields of each property: `MissingHUDEvents` and
// `HasIssues` are written afresh by every run, `InvalidProjectID` is only ever turned on here.

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/db/schema.h"

namespace reconcile {

inline const QString kReconcileFile = QStringLiteral("PropsReconcile.dat");

// PropsReconcile.dat of the program folder and its four tables (MetaData, MissingHUDEvents,
// DupeProps, InvalidProjectID).
std::filesystem::path reconcileFile();
std::vector<db::TableDef> reconcileTables();

struct Findings {
    bool clean = true;              // no issue of any of the five kinds
    bool invalidProjectID = false;  // some CTCAC# is not on the state list
    bool dupeProps = false;         // some CTCAC# is held by two or more properties
    bool missingHUDEvents = false;  // some property lacks an active certification of the HUD year
};

struct Outcome {
    std::optional<Findings> findings;  // nothing when the run could not be made
    QString problem;                   // then: why (the state list is missing or unreadable)
};

// One run over `reportFile` for the HUD reporting year `reportingYear` (four digits). The state
// list is checked first: without a readable list nothing is written. The reconciliation database
// is compacted, emptied and filled in one transaction, the properties' fields in another; a run
// that fails part way leaves the report file as it was.
Outcome reconcileProjectIDs(const std::filesystem::path& reportFile, const QString& reportingYear);

}  // namespace reconcile
