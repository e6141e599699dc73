/*
 * Defines the three HUD marking entry points with bodies that do nothing.
 */
#include "verification/hudverification.h"

void gHUDLocateMissing_EVENT_Data() {}

void gHUDValidationWarnUser() {}

void mHUDLocateMissing_ALL_Data(MaintenanceView& view) { static_cast<void>(view); }
