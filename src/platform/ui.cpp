/*
 * Keeps the installed ui::Backend and the application title in function-local statics and forwards
 * each free function to the backend; calling one with no backend installed stops the program.
 * BusyCursor guards share one depth counter, so nested guards switch the pointer only once. A
 * generation number lets resetCursor cancel every guard alive at that moment.
 */
#include "platform/ui.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace ui {
namespace {

std::unique_ptr<Backend>& installed() {
    static std::unique_ptr<Backend> current;
    return current;
}

QString& titleSetting() {
    static QString title;
    return title;
}

// Nesting of BusyCursor: the pointer turns back to normal when the outermost one ends. resetCursor
// starts a new generation, so guards that were alive then no longer restore anything on exit.
struct BusyState {
    int depth = 0;
    int generation = 0;
};

BusyState& busyState() {
    static BusyState state;
    return state;
}

}  // namespace

void setBackend(std::unique_ptr<Backend> backend) { installed() = std::move(backend); }

std::unique_ptr<Backend> exchangeBackend(std::unique_ptr<Backend> backend) {
    return std::exchange(installed(), std::move(backend));
}

bool hasBackend() { return installed() != nullptr; }

// qFatal does not return, so the dereference below runs only when a backend is installed.
Backend& backend(const char* call) {
    if (!installed()) {
        qFatal("%s called before a ui backend was installed (ui::setBackend)", call);
    }
    return *installed();
}

QString appTitle() {
    if (!titleSetting().isEmpty()) {
        return titleSetting();
    }
    return QCoreApplication::applicationName();
}

void setAppTitle(const QString& title) { titleSetting() = title; }

int msgBox(const QString& text, int style, const QString& title) {
    Backend& b = backend("ui::msgBox");
    // An empty title is replaced here, before the backend sees it.
    return b.msgBox(text, style, title.isEmpty() ? appTitle() : title);
}

int showModal(QDialog& dialog) { return backend("ui::showModal").showModal(dialog); }

QString openFileName(const FileDialogRequest& request) { return backend("ui::openFileName").openFileName(request); }

QString saveFileName(const FileDialogRequest& request) { return backend("ui::saveFileName").saveFileName(request); }

QString folderName(const FileDialogRequest& request) { return backend("ui::folderName").folderName(request); }

bool shellOpen(const QString& target) { return backend("ui::shellOpen").shellOpen(target); }

void doEvents() { backend("ui::doEvents").doEvents(); }

BusyCursor::BusyCursor() {
    Backend& b = backend("ui::BusyCursor");
    BusyState& state = busyState();
    generation = state.generation;
    // The generation is copied before the depth is counted, so this guard can later tell whether
    // resetCursor ran in between.
    if (state.depth++ == 0) {
        b.setBusy(true);
    }
}

BusyCursor::~BusyCursor() {
    BusyState& state = busyState();
    // Example: guards A and B nest (depth 2, generation 0), then resetCursor sets depth 0 and
    // generation 1. The destructors of B and then A both return here without touching the pointer.
    // hasBackend is checked below because the backend may have been exchanged for none in the
    // meantime.
    if (generation != state.generation || state.depth == 0) {
        return;
    }
    if (--state.depth == 0 && hasBackend()) {
        installed()->setBusy(false);
    }
}

void resetCursor() {
    BusyState& state = busyState();
    state.depth = 0;
    ++state.generation;
    backend("ui::resetCursor").setBusy(false);
}

}  // namespace ui
