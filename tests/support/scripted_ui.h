#pragma once
// The test double for platform/ui.h: answers each prompt from a queue filled in advance, records
// every prompt shown, drives modal windows through a callback, and fails the running test on any
// prompt it was not given. Nothing here ever blocks or opens a real window modally.
//
//     ScriptedUiScope ui;                                   // installs a fresh double for this test
//     ui->expectMsgBox(ui::vbYes, "Save the changes");      // the next prompt: a message box
//     ui->expectModal(ScriptedUi::shown([](QDialog& d) {   // then a modal window, driven offscreen
//         d.findChild<QLineEdit*>("txtName")->setText("Oak Court");
//         d.findChild<QPushButton*>("cmdOK")->click();
//     }));
//     runTheCodeUnderTest();
//     EXPECT_EQ(ui->prompts().size(), 2u);                  // the scope checks every answer was used

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui.h"
#include "support/qt_print.h"

class QDialog;

struct Prompt {
    enum class Kind { MsgBox, Modal, OpenFile, SaveFile, Folder };
    Kind kind = Kind::MsgBox;
    QString title;                  // the message box's title or the window's title
    QString text;                   // the message box's text; a modal window's objectName
    int style = 0;                  // message box: buttons | icon | default button, as passed
    ui::FileDialogRequest request;  // file and folder dialogs

    int buttons() const { return style & ui::ButtonsMask; }
    int icon() const { return style & ui::IconMask; }
    int defaultButton() const { return style & (ui::vbDefaultButton2 | ui::vbDefaultButton3); }
};

QString promptKindName(Prompt::Kind kind);

class ScriptedUi : public ui::Backend {
public:
    // Acts on the real dialog (set fields, press buttons) and returns its result (QDialog::Accepted...).
    using ModalDriver = std::function<int(QDialog&)>;

    ScriptedUi() = default;
    ~ScriptedUi() override = default;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // The next prompt is a message box answered with `answer` (ui::vbYes...). When given, its text
    // and title must contain these substrings, and the answer must be one of its buttons.
    ScriptedUi& expectMsgBox(int answer, const QString& textContains = {}, const QString& titleContains = {});
    // The next prompt is a modal window handed to `driver`; `titleContains` checks its window title.
    ScriptedUi& expectModal(ModalDriver driver, const QString& titleContains = {});
    // The next prompt is a file or folder dialog that returns `path` ("" = cancelled).
    ScriptedUi& expectOpenFile(const QString& path);
    ScriptedUi& expectSaveFile(const QString& path);
    ScriptedUi& expectFolder(const QString& path);

    // Drivers for expectModal. shown(): shows the window without blocking (so its load and show
    // code runs), runs `actions`, and returns dialog.result(); the actions must close the window
    // (press OK/Cancel, accept(), reject()), else the test fails and the window is rejected.
    static ModalDriver shown(std::function<void(QDialog&)> actions);
    static ModalDriver accepting();  // shows the window and accepts it
    static ModalDriver rejecting();  // shows the window and rejects it (the Cancel button / Esc)

    // Everything shown so far, in order.
    const std::vector<Prompt>& prompts() const { return prompts_; }
    QStringList messageTexts() const;   // the texts of the message boxes shown, in order
    QStringList messageTitles() const;  // ... and their titles
    // Targets handed to shellOpen (nothing is ever opened); its answer can be set.
    const QStringList& shellOpened() const { return shellOpened_; }
    void setShellOpenResult(bool result) { shellOpenResult_ = result; }
    // Every setBusy call in order, and the current state.
    const std::vector<bool>& busyHistory() const { return busyHistory_; }
    bool busy() const { return !busyHistory_.empty() && busyHistory_.back(); }
    int doEventsCount() const { return doEventsCount_; }

    // Answers still queued.
    std::size_t pending() const { return queue_.size(); }
    // Fails the running test for each queued answer that no prompt used, then drops them.
    void verifyAllUsed();

    // ui::Backend
    int msgBox(const QString& text, int style, const QString& title) override;
    int showModal(QDialog& dialog) override;
    QString openFileName(const ui::FileDialogRequest& request) override;
    QString saveFileName(const ui::FileDialogRequest& request) override;
    QString folderName(const ui::FileDialogRequest& request) override;
    bool shellOpen(const QString& target) override;
    void doEvents() override;
    void setBusy(bool busy) override;

private:
    struct Expectation {
        Prompt::Kind kind;
        int answer = 0;
        QString path;
        ModalDriver driver;
        QString textContains;
        QString titleContains;
    };

    // The queued answer for `prompt`, or nothing (after a test failure) when it was not expected.
    std::optional<Expectation> take(const Prompt& prompt);
    QStringList messageParts(QString Prompt::*part) const;
    QString fileDialog(Prompt::Kind kind, const ui::FileDialogRequest& request);

    std::deque<Expectation> queue_;
    std::vector<Prompt> prompts_;
    QStringList shellOpened_;
    bool shellOpenResult_ = true;
    std::vector<bool> busyHistory_;
    int doEventsCount_ = 0;
};

// Installs a fresh ScriptedUi for the life of the scope, restores the previous backend at the end,
// and fails the test if a queued answer was never used.
class ScriptedUiScope {
public:
    ScriptedUiScope();
    ~ScriptedUiScope();
    ScriptedUiScope(const ScriptedUiScope&) = delete;
    ScriptedUiScope& operator=(const ScriptedUiScope&) = delete;

    ScriptedUi& get() { return *ui_; }
    ScriptedUi* operator->() { return ui_; }
    ScriptedUi& operator*() { return *ui_; }

private:
    ScriptedUi* ui_;  // owned by the ui layer while installed
    std::unique_ptr<ui::Backend> previous_;
};
