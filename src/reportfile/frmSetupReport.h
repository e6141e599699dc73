#pragma once
// The report-file set-up dialog: creates, chooses, checks or upgrades a report file and frames an
// XML import, in the mode gSetupMode names; answers in gSetupCancelled, gSetupCompleted and the
// other set-up globals.
// The caller constructs it (the load step runs in the constructor, so a caller may still hide
// cmdNewProperty or recaption cmdBrowse afterwards) and shows it through ui::showModal.

#include <QDialog>

class QPushButton;
class QShowEvent;

class frmSetupReport : public QDialog {
public:
    explicit frmSetupReport(QWidget* parent = nullptr);

    QPushButton* cmdBrowse = nullptr;       // "Browse for a &Report File..."
    QPushButton* cmdNewProperty = nullptr;  // "&Add a New Property"

protected:
    void showEvent(QShowEvent* event) override;
};
