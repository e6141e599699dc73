#pragma once
// Marking missing HUD data in the open report file.
// Not built yet: the procedures return at once, marking nothing.

class MaintenanceView;

// Re-marks the missing HUD data of the current unit gUnitID (building gBldgNumber, property
// gPropNumber), its certifications of the reporting period, its building and its property.
void gHUDLocateMissing_EVENT_Data();

// At start and at the end of a session: when some property of the open report file has not been
// verified, runs the whole-file HUD verification through the maintenance dialog (RAZ edition) and
// sets gHUDCheckRun.
void gHUDValidationWarnUser();

// The maintenance dialog's whole-file task: marks the missing HUD data of every property of the
// open report file for the reporting year, showing its heading ("Validating HUD <year> Data") and
// progress through `view`. The dialog closes itself when it returns.
void mHUDLocateMissing_ALL_Data(MaintenanceView& view);
