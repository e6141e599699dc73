#pragma once
// Message boxes, modal windows, file dialogs, the shell and the busy cursor, behind one interface.
// The program installs the Qt backend (platform/ui_qt.h); tests install a scripted double
// (tests/support/scripted_ui.h) that answers each prompt in turn and records what was shown.
// No other code calls QMessageBox, QFileDialog or QDialog::exec() directly.
//
// This header needs no Qt Widgets: modules that show a message link only Qt Core.

#include <QString>
#include <QStringList>
#include <memory>

class QDialog;

namespace ui {

// Message box style: buttons + icon + default button, with the VB values.
enum Style : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
inline constexpr int ButtonsMask = 0x0F;
inline constexpr int IconMask = 0x70;

// Answers, with the VB values.
enum Answer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileDialogRequest {
    QString title;
    QString folder;    // where the dialog starts
    QString fileName;  // proposed name
    QString filter;    // Qt filter text: "Report files (*.raz);;All files (*)"
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // Shows the dialog modally and returns its result (QDialog::Accepted / Rejected).
    virtual int showModal(QDialog& dialog) = 0;
    // The chosen file, or "" when cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual QString folderName(const FileDialogRequest& request) = 0;
    // Opens a document, folder or URL with the desktop's handler. Returns false when it could not.
    virtual bool shellOpen(const QString& target) = 0;
    virtual void doEvents() = 0;
    virtual void setBusy(bool busy) = 0;
};

// The backend in use; the program and the tests install theirs at start.
void setBackend(std::unique_ptr<Backend> backend);
// Installs `backend` and hands back the one it replaces (empty when none), so a test can restore it.
std::unique_ptr<Backend> exchangeBackend(std::unique_ptr<Backend> backend);
bool hasBackend();
// Stops the program with a message naming `call` when no backend is installed (a programming error).
Backend& backend(const char* call = "ui::backend");

// The program's title, used when a message box is given none.
QString appTitle();
void setAppTitle(const QString& title);

int msgBox(const QString& text, int style = vbOKOnly, const QString& title = {});
int showModal(QDialog& dialog);
QString openFileName(const FileDialogRequest& request);
QString saveFileName(const FileDialogRequest& request);
QString folderName(const FileDialogRequest& request);
bool shellOpen(const QString& target);
void doEvents();

// The hourglass for a long job; restores the normal pointer on every exit.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    int generation = 0;
};
// Sets the pointer back to the default (a trapped procedure's exit path does this).
void resetCursor();

}  // namespace ui
