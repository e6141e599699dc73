#pragma once
// The administrator password window ("Enter Super Secret Password"). OK hands the typed password
// back in gAdminPasswordEntry, and the window that opened it judges it; the close button hands
// back nothing (an empty entry). The window never shows the password.
//
// In the mode the opener chose (gSetCertsNotActive or gSetCertsActive) it also offers the
// income-averaging command on the current property's certifications (gPropNumber): mark those
// dated before a given day not active, or mark all active again. The command runs only while the
// password box holds the administrator password; it stamps the property's FileSavedDate and sets
// gDataChanged.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmPassword : public QDialog {
public:
    explicit frmPassword(QWidget* parent = nullptr);

    void cmdGO_Click();
    void cmdClearTICS_Click();

    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdGO = nullptr;
    QLabel* lblDateIncAvgStarted = nullptr;
    QLineEdit* txtDateIncAvgStarted = nullptr;
    QPushButton* cmdClearTICS = nullptr;

private:
    void buildControls();
    void Form_Load();
    void setCertsNotActive();
    void setCertsActive();
};
