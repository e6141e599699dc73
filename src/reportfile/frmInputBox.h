#pragma once
// The input box: a prompt, one line of text, OK and Cancel. Shown through ui::showModal, so a test
// answers it like any modal window (objectName "frmInputBox", the field "txtInput", the buttons
// "cmdOK" and "cmdCancel").

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmInputBox : public QDialog {
public:
    frmInputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent = nullptr);

    QLabel* lblPrompt = nullptr;
    QLineEdit* txtInput = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

// Asks for one line of text and returns it as typed; Cancel gives "".
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = {},
                 QWidget* owner = nullptr);
