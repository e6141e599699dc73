// The colouring of missing HUD-requested data on the certification form: the HUD bars and the
// fields HUD requests, for the unit's HUD event only (gIsHUDEvent).
#include "certification/frmUnitsCAEvent.h"

void frmUnitsCAEvent::mSetBackColor() {}

void frmUnitsCAEvent::mSetBackColor_CA() {}

void frmUnitsCAEvent::mSetBackColorHUDBar_Controls() {}

void frmUnitsCAEvent::mSetBackColorHUDBar_Controls_CA() {}

void frmUnitsCAEvent::mSetBackColorHUDBar_Data() {}

void frmUnitsCAEvent::mSetBackColorHUDBar_Data_CA() {}

void frmUnitsCAEvent::mSetBackColor_TC(const QString&) {}

void frmUnitsCAEvent::mSetBackColor_TC_CA(const QString&) {}
