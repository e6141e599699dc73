#pragma once
// The system-information window of the about box: the report on this computer and the program
// that the error trap also prints (errortrap/modZizeVedi_sysreport.h), for support staff to read
// out or copy.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmSysInfo : public QDialog {
public:
    explicit frmSysInfo(QWidget* parent = nullptr);

    QPlainTextEdit* txtReport = nullptr;
    QPushButton* cmdClose = nullptr;
};
