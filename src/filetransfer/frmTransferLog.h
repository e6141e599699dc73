#pragma once
// The transfer-log window in the mode gTransferLogMode ("Transfer", "Updates").
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmTransferLog : public QDialog {
public:
    explicit frmTransferLog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
