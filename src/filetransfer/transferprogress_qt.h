#pragma once
// The progress display of the windows that send files: `percent` of `total` on the bar and as
// "<n> %" in the label (a percent above the total changes neither), then window events run, so a
// Cancel is handled during the transfer.

class QLabel;
class QProgressBar;

void gShowTransferProgress(QProgressBar& bar, QLabel& label, int percent, int total);
