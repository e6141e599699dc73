#pragma once
// Marking missing HUD data in the open report file (gDBFullPath). A mark is "X" in the
// HUDMissingData of a property, building, unit, certification or member that lacks data HUD
// requires for the reporting year gReportingYear, or holds a record below it that does; the empty
// text otherwise. HUDVerifyRan of a property says its marks are up to date.

class MaintenanceView;

// The maintenance dialog's task "HUDLocateMissing_ALL_Data": marks every property of the report
// file (gHUDCheckRequested) or only the current one (gPropNumber), showing its heading
// ("Validating HUD <year> Data") and a square per unit through `view`. Each property is judged by
// its own set-aside election and its marks are written all or none; gPropNumber is left as it was.
// The dialog closes itself when this returns.
void mHUDLocateMissing_ALL_Data(MaintenanceView& view);

// After an edit: re-marks the current unit gUnitID (building gBldgNumber, property gPropNumber),
// its building and its property from the marks their certifications carry and their own fields,
// for the period gReportPeriodFrom to gReportPeriodTo. Judges no certification.
void gHUDLocateMissing_EVENT_Data();

// At the first activation of the home page, at its closing and before a transfer: when some
// property of the open report file has not been verified since its data changed (and none is a
// Hawaii bond or trust-fund property), runs the whole-file verification through the maintenance
// dialog (RAZ edition only) and sets gHUDCheckRun. True when it did so (or would have, in the
// California edition): the caller then refreshes the unit, building and property grids.
bool gHUDValidationWarnUser();
