#include "common/global_qt.h"

#include "errortrap/modZizeVedi.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

// Select from the start up to the 100th character, however long the text is.
constexpr int kSelectedLength = 100;

void selectLeading(QLineEdit& edit) {
    edit.setSelection(0, std::min(kSelectedLength, static_cast<int>(edit.text().size())));
}

// Refuses a close that comes from the window manager (its close command, Alt+F4); the form's
// own close() is not spontaneous and still goes through.
class WindowManagerCloseRefuser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

const char* const kCloseRefuserName = "gRemoveCloseMenu";

void refuseWindowManagerClose(QWidget& form, bool refuse) {
    auto* existing = form.findChild<QObject*>(kCloseRefuserName, Qt::FindDirectChildrenOnly);
    if (refuse && existing == nullptr) {
        auto* refuser = new WindowManagerCloseRefuser(&form);
        refuser->setObjectName(kCloseRefuserName);
        form.installEventFilter(refuser);
    } else if (!refuse && existing != nullptr) {
        delete existing;  // removes its event filter too
    }
}

}  // namespace

void gSelText(QWidget* field) {
    FS_TRAP("Global", "Sub gSelText");
    if (field == nullptr) {
        field = QApplication::focusWidget();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        selectLeading(*edit);
    } else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        selectLeading(*combo->lineEdit());
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        spin->selectAll();
    }
}

void gRemoveCloseMenu(QWidget& form, bool revert) {
    const bool wasVisible = form.isVisible();
    Qt::WindowFlags flags = form.windowFlags();
    if (revert) {
        flags |= Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags &= ~Qt::WindowCloseButtonHint;
    }
    form.setWindowFlags(flags);
    refuseWindowManagerClose(form, !revert);
    // Changing the flags hides a shown window; show it again as it was.
    if (wasVisible) {
        form.show();
    }
}
