/*
 * Stands in for the ui backend in tests: each prompt the code raises is logged in prompts_ and
 * answered from a queue that the expect calls fill in order. take pairs a prompt with the front of
 * the queue, checking its kind and the wanted text and title, and records a test failure when they
 * differ. ScriptedUiScope installs a fresh ScriptedUi for its lifetime, then reports unused
 * answers and puts the earlier backend back. Shell opens, doEvents calls and busy changes are only
 * logged.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <set>

namespace {

std::string quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

// For a modal window the text slot holds its objectName, as showModal stores it.
std::string describe(const Prompt& prompt) {
    std::string text = promptKindName(prompt.kind).toStdString() + " titled " + quoted(prompt.title);
    if (prompt.kind == Prompt::Kind::MsgBox) {
        text += " with text " + quoted(prompt.text);
    } else if (prompt.kind == Prompt::Kind::Modal) {
        text += " (objectName " + quoted(prompt.text) + ")";
    }
    return text;
}

// The answers a message box with these buttons can give.
std::set<int> answersFor(int style) {
    // Only the button bits of the style choose the set, so vbYesNo gives {Yes, No} whatever other
    // bits are set; a style with no known button set allows only OK.
    switch (style & ui::ButtonsMask) {
        case ui::vbOKCancel:
            return {ui::vbOK, ui::vbCancel};
        case ui::vbAbortRetryIgnore:
            return {ui::vbAbort, ui::vbRetry, ui::vbIgnore};
        case ui::vbYesNoCancel:
            return {ui::vbYes, ui::vbNo, ui::vbCancel};
        case ui::vbYesNo:
            return {ui::vbYes, ui::vbNo};
        case ui::vbRetryCancel:
            return {ui::vbRetry, ui::vbCancel};
        default:
            return {ui::vbOK};
    }
}

}  // namespace

QString promptKindName(Prompt::Kind kind) {
    switch (kind) {
        case Prompt::Kind::MsgBox:
            return QStringLiteral("message box");
        case Prompt::Kind::Modal:
            return QStringLiteral("modal window");
        case Prompt::Kind::OpenFile:
            return QStringLiteral("open-file dialog");
        case Prompt::Kind::SaveFile:
            return QStringLiteral("save-file dialog");
        case Prompt::Kind::Folder:
            return QStringLiteral("folder dialog");
    }
    // Reached only for a value outside the enum.
    return {};
}

// An empty textContains or titleContains matches any prompt, since every text contains the empty
// string; each expect call returns *this so calls can be chained.
ScriptedUi& ScriptedUi::expectMsgBox(int answer, const QString& textContains, const QString& titleContains) {
    queue_.push_back({Prompt::Kind::MsgBox, answer, {}, {}, textContains, titleContains});
    return *this;
}

ScriptedUi& ScriptedUi::expectModal(ModalDriver driver, const QString& titleContains) {
    queue_.push_back({Prompt::Kind::Modal, 0, {}, std::move(driver), {}, titleContains});
    return *this;
}

// File and folder answers check only the kind; the path is handed back as the chosen one.
ScriptedUi& ScriptedUi::expectOpenFile(const QString& path) {
    queue_.push_back({Prompt::Kind::OpenFile, 0, path, {}, {}, {}});
    return *this;
}

ScriptedUi& ScriptedUi::expectSaveFile(const QString& path) {
    queue_.push_back({Prompt::Kind::SaveFile, 0, path, {}, {}, {}});
    return *this;
}

ScriptedUi& ScriptedUi::expectFolder(const QString& path) {
    queue_.push_back({Prompt::Kind::Folder, 0, path, {}, {}, {}});
    return *this;
}

// Makes a driver that shows the dialog without its own event loop, pumps events, runs the actions
// and pumps again.
ScriptedUi::ModalDriver ScriptedUi::shown(std::function<void(QDialog&)> actions) {
    return [actions = std::move(actions)](QDialog& dialog) {
        // The finished signal stores the result here, since a dialog deleted on close cannot be
        // asked for it afterwards.
        int result = QDialog::Rejected;
        const QMetaObject::Connection finished =
            QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
        QPointer<QDialog> alive(&dialog);
        // Starts from Rejected so a result left by an earlier showing never comes back.
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        QCoreApplication::processEvents();
        actions(dialog);
        QCoreApplication::processEvents();
        if (!alive) {
            return result;  // closed with WA_DeleteOnClose
        }
        QObject::disconnect(finished);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "The driver left the modal window " << quoted(dialog.windowTitle())
                          << " open; press OK or Cancel (or call accept()/reject()) in the driver";
            // Rejecting closes the window so it does not stay open after the driver returns; the
            // result then reads Rejected.
            dialog.reject();
        }
        return dialog.result();
    };
}

ScriptedUi::ModalDriver ScriptedUi::accepting() {
    return shown([](QDialog& dialog) { dialog.accept(); });
}

ScriptedUi::ModalDriver ScriptedUi::rejecting() {
    return shown([](QDialog& dialog) { dialog.reject(); });
}

QStringList ScriptedUi::messageTexts() const { return messageParts(&Prompt::text); }

QStringList ScriptedUi::messageTitles() const { return messageParts(&Prompt::title); }

// The member pointer picks text or title; only message boxes count, in the order they were shown.
QStringList ScriptedUi::messageParts(QString Prompt::*part) const {
    QStringList parts;
    for (const Prompt& prompt : prompts_) {
        if (prompt.kind == Prompt::Kind::MsgBox) {
            parts << prompt.*part;
        }
    }
    return parts;
}

void ScriptedUi::verifyAllUsed() {
    for (const Expectation& e : queue_) {
        std::string detail;
        if (!e.textContains.isEmpty()) {
            detail += " (text containing " + quoted(e.textContains) + ")";
        }
        if (!e.titleContains.isEmpty()) {
            detail += " (title containing " + quoted(e.titleContains) + ")";
        }
        ADD_FAILURE() << "A queued answer for a " << promptKindName(e.kind).toStdString() << detail
                      << " was never used";
    }
    // Cleared so a later call, such as the scope's destructor, reports nothing twice.
    queue_.clear();
}

std::optional<ScriptedUi::Expectation> ScriptedUi::take(const Prompt& prompt) {
    // On an empty queue or a kind mismatch the queue is left as it is, so one unexpected prompt
    // does not shift the answers meant for later ones.
    if (queue_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(prompt) << ": no answer was queued for it";
        return std::nullopt;
    }
    if (queue_.front().kind != prompt.kind) {
        ADD_FAILURE() << "Unexpected " << describe(prompt) << ": the next queued answer is for a "
                      << promptKindName(queue_.front().kind).toStdString();
        return std::nullopt;
    }
    // Once the kind matches, the answer is used even when text or title differ; those only add
    // failures.
    Expectation e = std::move(queue_.front());
    queue_.pop_front();
    if (!prompt.text.contains(e.textContains)) {
        ADD_FAILURE() << "The " << describe(prompt) << " does not contain the expected text " << quoted(e.textContains);
    }
    if (!prompt.title.contains(e.titleContains)) {
        ADD_FAILURE() << "The " << describe(prompt) << " does not have the expected title " << quoted(e.titleContains);
    }
    return e;
}

int ScriptedUi::msgBox(const QString& text, int style, const QString& title) {
    Prompt prompt;
    prompt.kind = Prompt::Kind::MsgBox;
    prompt.title = title;
    prompt.text = text;
    prompt.style = style;
    // Logged before take, so messageTexts lists even a message box nobody answered.
    prompts_.push_back(prompt);
    const std::optional<Expectation> e = take(prompt);
    if (!e) {
        return ui::vbCancel;
    }
    // An answer outside the box's buttons is reported yet still returned.
    if (answersFor(style).count(e->answer) == 0) {
        ADD_FAILURE() << "The queued answer " << e->answer << " is not one of the buttons of the " << describe(prompt)
                      << " (style " << style << ")";
    }
    return e->answer;
}

int ScriptedUi::showModal(QDialog& dialog) {
    Prompt prompt;
    prompt.kind = Prompt::Kind::Modal;
    prompt.title = dialog.windowTitle();
    prompt.text = dialog.objectName();
    prompts_.push_back(prompt);
    // Taken before the driver runs: the window's own prompts come next in the queue.
    const std::optional<Expectation> e = take(prompt);
    if (!e) {
        return QDialog::Rejected;
    }
    // With no driver the window is never shown and counts as rejected.
    return e->driver ? e->driver(dialog) : QDialog::Rejected;
}

QString ScriptedUi::fileDialog(Prompt::Kind kind, const ui::FileDialogRequest& request) {
    Prompt prompt;
    prompt.kind = kind;
    prompt.title = request.title;
    prompt.request = request;
    prompts_.push_back(prompt);
    const std::optional<Expectation> e = take(prompt);
    return e ? e->path : QString();
}

QString ScriptedUi::openFileName(const ui::FileDialogRequest& request) {
    return fileDialog(Prompt::Kind::OpenFile, request);
}

QString ScriptedUi::saveFileName(const ui::FileDialogRequest& request) {
    return fileDialog(Prompt::Kind::SaveFile, request);
}

QString ScriptedUi::folderName(const ui::FileDialogRequest& request) {
    return fileDialog(Prompt::Kind::Folder, request);
}

// Only logs the target and returns the set result; nothing is opened.
bool ScriptedUi::shellOpen(const QString& target) {
    shellOpened_ << target;
    return shellOpenResult_;
}

void ScriptedUi::doEvents() {
    // Counts each call and still pumps events, so queued signals are delivered.
    ++doEventsCount_;
    QCoreApplication::processEvents();
}

void ScriptedUi::setBusy(bool busy) { busyHistory_.push_back(busy); }

ScriptedUiScope::ScriptedUiScope() {
    auto fresh = std::make_unique<ScriptedUi>();
    // Kept before ownership moves to the backend; it stays valid while this scope's ScriptedUi is
    // installed.
    ui_ = fresh.get();
    previous_ = ui::exchangeBackend(std::move(fresh));
}

ScriptedUiScope::~ScriptedUiScope() {
    // Checked first, while ui_ still points at the installed backend that the exchange then
    // replaces.
    ui_->verifyAllUsed();
    ui::exchangeBackend(std::move(previous_));
}
