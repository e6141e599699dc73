#include "verification/hudverification.h"

void gHUDLocateMissing_EVENT_Data() {}

void gHUDValidationWarnUser() {}
