#pragma once
// The suggestion box "Veltrane Suggestion Box": a comment under a chosen subject, sent to the
// maker's server (see filetransfer/suggestion.h). Its "Help About" closes it and opens the About box.

#include <QDialog>
#include <array>

#include "platform/ftp/ftpclient.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class frmContact : public QDialog {
public:
    explicit frmContact(QWidget* parent = nullptr);
    ~frmContact() override;

    void cmdOkCancel_Click(int index);
    // Uploads Comments.dat and records the attempt; tells the user when it did not go through.
    void mSendComment();
    void UpdateProgress(int& sPercent, int& sTotalPercent);
    void ftpControl_OnTransfer(int percent);

    std::array<QLabel*, 5> Label1{};
    QComboBox* cboSubject = nullptr;
    QPlainTextEdit* txtComment = nullptr;
    QProgressBar* pb = nullptr;
    QLabel* lblPercent = nullptr;
    std::array<QPushButton*, 3> cmdOkCancel{};
    ftp::FtpClient ftpControl;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void sendClicked();
    void helpAboutClicked();
    void setButtonsEnabled(bool enabled);

    bool sending_ = false;
};
