#pragma once
// The printed transfer log in a preview window titled "HUD Report: File Submission Log". False when
// the report could not be made (the user has been told).

class QWidget;

bool gShowTransferLogReport(QWidget* parent);
