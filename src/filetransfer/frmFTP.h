#pragma once
// The send window "Send Report file to Veltrane": uploads the package the Transfer command made
// (gTransferLocalFile, named gTransferFolder + gTransferExt on the server) with progress and a
// Cancel, records each attempt in the transfer log, and answers in gTransferOK whether the last
// upload made in it succeeded. Its configuration panel changes the FTP port and transfer mode for
// the whole program. Done is the only way out, and not while an upload runs.
//   frmFTP.cpp            controls, load, Done, help, transfer log, progress
//   frmFTP_send.cpp       the upload and its Cancel
//   frmFTP_configure.cpp  the configuration panel

#include <QDialog>
#include <array>

#include "platform/ftp/ftpclient.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTimer;

class frmFTP : public QDialog {
public:
    explicit frmFTP(QWidget* parent = nullptr);
    ~frmFTP() override;

    // Shows `sPercent` of `sTotalPercent` on the bar and as "<n> %", then lets window events run.
    void UpdateProgress(int& sPercent, int& sTotalPercent);
    // One complete send: connect, upload, log, tell, disconnect, reset the window.
    void mSendToVeltrane();

    void cmdCancelTransfer_Click();
    void cmdConFigOkCancel_Click(int index);
    void cmdConfigure_Click();
    void cmdDone_Click();
    void cmdHelp_Click(int index);
    void cmdTransferLog_Click();
    void cmdUpload_Click();
    void ftpControl_OnTransfer(int percent);
    void lblReportFileBeingSent_DblClick();
    void Timer1_Timer();

    // ---- controls -------------------------------------------------------------------------------
    QGroupBox* fraFileInfo = nullptr;
    QLabel* lblReportFileBeingSent = nullptr;
    QPlainTextEdit* txtFileToSend = nullptr;
    QLabel* lblPropertiesToSend = nullptr;
    QListWidget* lstProperties = nullptr;
    QLabel* lblPercent = nullptr;
    QProgressBar* pb = nullptr;
    QPushButton* cmdDone = nullptr;
    QPushButton* cmdUpload = nullptr;
    QPushButton* cmdCancelTransfer = nullptr;
    std::array<QPushButton*, 2> cmdHelp{};  // 1 only
    QPushButton* cmdTransferLog = nullptr;
    QPushButton* cmdConfigure = nullptr;
    QGroupBox* fraConfigure = nullptr;
    QGroupBox* fraActPassMode = nullptr;
    std::array<QRadioButton*, 2> optActPassMode{};
    QLineEdit* txtPort = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> cmdConFigOkCancel{};
    QTimer* Timer1 = nullptr;
    ftp::FtpClient ftpControl;

    // ---- window state ---------------------------------------------------------------------------
    QString PropertiesToSend;
    QString ConfiguredMode;  // "Passive", "Active", or "" for a mode setting that is neither
    int TransferSeconds = 0;
    bool TransferCancelled = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void buildControls();
    QWidget* buildFileInfo();
    QWidget* buildConfigure();
    QWidget* buildButtonColumn();
    void connectHandlers();
    void Form_Load();
    void listProperties();
    void setSendButtonsEnabled(bool enabled);
    void closeConfigurePanel();
    void resetAfterSend();
    void setCaption(const QString& state);

    QStackedLayout* views_ = nullptr;
    bool uploading_ = false;
    bool closing_ = false;
};
