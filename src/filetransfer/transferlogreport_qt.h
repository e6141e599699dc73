#pragma once
// The printed transfer log: every row of [TransferLog], newest first, in a preview window titled
// "HUD Report: File Submission Log".

class QWidget;

void gShowTransferLogReport(QWidget* parent);
