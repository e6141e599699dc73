#pragma once
// The transfer log window "Veltrane Report File Transfer Log": every attempt to send a report file
// (table [TransferLog] of SystemLog.dat), the newest first, and its printed report. It reads the
// log once when it opens and never changes it. Opened in the mode gTransferLogMode "Transfer".

#include <QDialog>

#include "platform/datacontrol.h"

class DataGrid;
class QLabel;
class QPushButton;

class frmTransferLog : public QDialog {
public:
    explicit frmTransferLog(QWidget* parent = nullptr);
    ~frmTransferLog() override;

    void cmdPrint_Click();
    void cmdClose_Click();
    void grdTransfers_DblClick();

    QLabel* lblDisplay = nullptr;
    DataGrid* grdTransfers = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
    DataControl datTransferLog{QStringLiteral("datTransferLog")};

private:
    void buildControls();
    void Form_Load();
};
