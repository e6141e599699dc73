/*
 * Implements the unit form's shared field helpers on Qt. Colours are kept as palette roles, and
 * key filtering and focus notification are event filters parented to the control they watch, so
 * each filter lives exactly as long as its control. Calling filterKeys or onFocus twice on one
 * control adds a second filter rather than replacing the first. Code combos store each row's code
 * as item data, which comboCode and selectCode read back.
 */
#include "certification/entryfields_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

#include "platform/datacontrol.h"

namespace entryfields {

namespace {

// Typed codes that always pass the key filter, whatever the accept function says.
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kDelete = 127;

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(int)> accept) : QObject(parent), accept_(std::move(accept)) {}

protected:
    // Only key presses that type exactly one character are judged, so presses typing nothing
    // (arrows) or several characters pass. Returning true swallows the press so the field never
    // sees it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1) {
                const int code = text.at(0).unicode();
                const bool passes = code == kTab || code == kEnter || code == kEscape || code == kDelete;
                if (!passes && !accept_(code)) {
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(int)> accept_;
};

class FocusWatch : public QObject {
public:
    FocusWatch(QObject* parent, std::function<void()> got, std::function<void()> lost)
        : QObject(parent), got_(std::move(got)), lost_(std::move(lost)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The focus moving to or from another window (a message box, a combo's list) is no
            // move between the form's fields.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Only moves between the window's own fields call got_ or lost_; an empty callback is
            // skipped, and the event always goes on to the control.
            const bool window = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
            if (!window && event->type() == QEvent::FocusIn && got_) {
                got_();
            } else if (!window && event->type() == QEvent::FocusOut && lost_) {
                lost_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> got_;
    std::function<void()> lost_;
};

QPalette systemPalette() { return QApplication::palette(); }

}  // namespace

// These two colours are fixed and stay the same under any system theme; the others follow the
// application palette.
QColor requiredColour() { return QColor(0xFF, 0xFF, 0xC0); }
QColor hudRequestedColour() { return QColor(0xC0, 0xFF, 0xFF); }
QColor windowColour() { return systemPalette().color(QPalette::Base); }
QColor buttonFaceColour() { return systemPalette().color(QPalette::Button); }
QColor buttonTextColour() { return systemPalette().color(QPalette::ButtonText); }
QColor darkShadowColour() { return systemPalette().color(QPalette::Shadow); }

// Base, Window and Button are all set so that text fields, frames and buttons show the colour;
// without autoFillBackground a frame would not paint its Window colour.
void setBackColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
        palette.setColor(role, colour);
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Reads Base only, which setBackColour always sets together with the other two roles.
QColor backColour(const QWidget* control) { return control->palette().color(QPalette::Base); }

void setForeColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);  // what a text box shows
    control->setPalette(palette);
}

// Reads WindowText, the role setForeColour sets together with Text.
QColor foreColour(const QWidget* control) { return control->palette().color(QPalette::WindowText); }

bool isDigitKey(int code) { return code >= '0' && code <= '9'; }

bool isClipboardKey(int code) { return code == kCtrlC || code == kCtrlV || code == kCtrlX; }

void filterKeys(QWidget* field, std::function<bool(int code)> accept) {
    field->installEventFilter(new KeyFilter(field, std::move(accept)));
}

void onFocus(QWidget* control, std::function<void()> got, std::function<void()> lost) {
    control->installEventFilter(new FocusWatch(control, std::move(got), std::move(lost)));
}

// Each row's Display becomes the shown text and its Code the item data. Index -1 leaves no row
// chosen, so comboCode returns an empty code until the user picks a row.
void fillCodeCombo(QComboBox* combo, DataControl& list) {
    combo->clear();
    for (int row = 0; row < list.rowCount(); ++row) {
        combo->addItem(list.value(row, QStringLiteral("Display")).toString(),
                       list.value(row, QStringLiteral("Code")).toString());
    }
    combo->setCurrentIndex(-1);
}

QString comboCode(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

// A linear scan, so with duplicate codes the first row wins; when nothing matches, the current
// index is left alone.
bool selectCode(QComboBox* combo, const QString& code) {
    for (int row = 0; row < combo->count(); ++row) {
        if (combo->itemData(row).toString().compare(code, Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

}  // namespace entryfields
