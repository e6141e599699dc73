#pragma once
// The BIN guide ("BINGuide.rpt"): how the building identification numbers of a property taken
// from the state list are formed, in a preview window ("HUD Report: All Certs") from which it can
// be printed.

class QWidget;

void gShowBINGuideReport(QWidget* parent);
