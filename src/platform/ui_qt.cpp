/*
 * Implements the ui::Backend interface with Qt widgets. It turns VB-style message-box style
 * numbers into QMessageBox buttons, an icon, a default button and an escape button, and turns the
 * clicked button back into a VB answer. makeMessageBox and makeSaveDialog build the windows
 * without showing them; QtBackend shows them with exec and reads the result. File dialogs, the
 * shell opener and event processing pass straight to Qt, with small helpers that build the
 * starting path and the URL to open.
 */
#include "platform/ui_qt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <vector>

namespace ui {
namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    Answer answer;
};

// The buttons of each VB button set, in the order they appear (the default-button bits index it).
std::vector<ButtonChoice> buttonsFor(int style) {
    using B = QMessageBox;
    // Only the low four bits choose the button set; vbOKOnly and any unknown value give a single
    // OK.
    switch (style & ButtonsMask) {
        case vbOKCancel:
            return {{B::Ok, vbOK}, {B::Cancel, vbCancel}};
        case vbAbortRetryIgnore:
            return {{B::Abort, vbAbort}, {B::Retry, vbRetry}, {B::Ignore, vbIgnore}};
        case vbYesNoCancel:
            return {{B::Yes, vbYes}, {B::No, vbNo}, {B::Cancel, vbCancel}};
        case vbYesNo:
            return {{B::Yes, vbYes}, {B::No, vbNo}};
        case vbRetryCancel:
            return {{B::Retry, vbRetry}, {B::Cancel, vbCancel}};
        default:
            return {{B::Ok, vbOK}};
    }
}

QMessageBox::Icon iconFor(int style) {
    // Only the icon bits are looked at: vbExclamation, 48, maps to Warning, and a style with no
    // icon bits gives NoIcon.
    switch (style & IconMask) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// Escape answers Cancel when the box has one and OK on a lone OK, as on Windows.
QMessageBox::StandardButton escapeFor(const std::vector<ButtonChoice>& choices) {
    for (const ButtonChoice& c : choices) {
        if (c.button == QMessageBox::Cancel) {
            return QMessageBox::Cancel;
        }
    }
    // Yes/No and Abort/Retry/Ignore have no Cancel and more than one button, so they get no escape
    // button.
    return choices.size() == 1 ? choices.front().button : QMessageBox::NoButton;
}

QString startPath(const FileDialogRequest& request) {
    // Examples: folder "/tmp" with name "a.txt" gives "/tmp/a.txt"; no name gives the folder
    // alone; no folder gives the bare name.
    if (request.fileName.isEmpty()) {
        return request.folder;
    }
    return request.folder.isEmpty() ? request.fileName : QDir(request.folder).filePath(request.fileName);
}

// Text that a message box may break anywhere: a break opportunity (a zero-width space) after
// every path separator and inside every long run without one. The words are only wrapped at
// blanks otherwise, and a long path or file name would be cut off at the box's edge.
QString breakableAnywhere(const QString& text) {
    constexpr int kLongestRun = 24;
    const QChar breakHere(0x200B);
    QString result;
    result.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (const QChar c : text) {
        result += c;
        // A blank ends a run. After any slash or backslash, or after the 24th character of a run,
        // a break is inserted and the count starts again. "/usr/share/x" gains a break after each
        // of its three slashes, and a 30-letter word gains one after its 24th letter.
        run = c.isSpace() ? 0 : run + 1;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || run >= kLongestRun) {
            result += breakHere;
            run = 0;
        }
    }
    return result;
}

// A document or folder path opens as a local file; anything with a scheme ("mailto:", "https:") as a URL.
QUrl shellTarget(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    // Text starting with '/' is always a local path. Other text that parses strictly as a URL with
    // a scheme of two or more letters opens as a URL. A one-letter scheme, as in "c:/data", and
    // text that fails to parse both go through fromLocalFile.
    if (!target.startsWith(QLatin1Char('/')) && url.isValid() && url.scheme().size() > 1) {
        return url;
    }
    return QUrl::fromLocalFile(target);
}

class QtBackend final : public Backend {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        const std::vector<ButtonChoice> choices = buttonsFor(style);
        const std::unique_ptr<QMessageBox> box = makeMessageBox(text, style, title, QApplication::activeWindow());
        box->exec();
        const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
        for (const ButtonChoice& c : choices) {
            if (c.button == clicked) {
                return c.answer;
            }
        }
        // A clicked button that maps to none of the choices answers vbCancel.
        return vbCancel;
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }

    QString openFileName(const FileDialogRequest& r) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), r.title, startPath(r), r.filter);
    }

    QString saveFileName(const FileDialogRequest& r) override {
        const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(r, QApplication::activeWindow());
        // A rejected dialog and an empty selection both answer an empty string, the interface's
        // value for cancel.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            return {};
        }
        return dialog->selectedFiles().constFirst();
    }

    QString folderName(const FileDialogRequest& r) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), r.title, r.folder);
    }

    bool shellOpen(const QString& target) override { return QDesktopServices::openUrl(shellTarget(target)); }

    void doEvents() override { QCoreApplication::processEvents(); }

    void setBusy(bool busy) override {
        if (busy) {
            // Setting busy pushes at most one override cursor, however often it is called.
            // Clearing it pops every override cursor on the stack, including ones pushed outside
            // this backend.
            if (!QGuiApplication::overrideCursor()) {
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            }
            return;
        }
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
};

}  // namespace

std::unique_ptr<Backend> makeQtBackend() { return std::make_unique<QtBackend>(); }

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int style, const QString& title, QWidget* parent) {
    const std::vector<ButtonChoice> choices = buttonsFor(style);
    // The text is made breakable before the box sees it. The box starts with no buttons and then
    // gets exactly those of the chosen set.
    auto box = std::make_unique<QMessageBox>(iconFor(style), title, breakableAnywhere(text), QMessageBox::NoButton,
                                             parent);
    // Messages carry file names and user data: never interpret them as markup.
    box->setTextFormat(Qt::PlainText);
    for (const ButtonChoice& c : choices) {
        box->addButton(c.button);
    }
    // Bits 8 and 9 pick the default button by its position. Example: vbYesNo + vbQuestion +
    // vbDefaultButton2 = 292 gives buttons 292 & 15 = 4 (Yes, No), icon 292 & 0x70 = 32
    // (Question), and default index (292 >> 8) & 3 = 1, the No button. An index beyond the set
    // falls back to the first button.
    const std::size_t defaultIndex = static_cast<std::size_t>((style >> 8) & 0x3);
    box->setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
    const QMessageBox::StandardButton escape = escapeFor(choices);
    if (escape != QMessageBox::NoButton) {
        box->setEscapeButton(escape);
    }
    return box;
}

std::unique_ptr<QFileDialog> makeSaveDialog(const FileDialogRequest& request, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.folder, request.filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (!request.fileName.isEmpty()) {
        dialog->selectFile(request.fileName);
    }
    // AnyFile lets the user name a file that does not exist yet.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

}  // namespace ui
