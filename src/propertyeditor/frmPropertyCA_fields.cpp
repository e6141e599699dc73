// The entry rules of the California property editor's boxes (colours, selection on entry,
// trimming, the state, the keys the zip and date boxes take) and its help button.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "common/fieldcolours_qt.h"
#include "common/global_dates.h"
#include "common/global_qt.h"
#include "common/global_state.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "propertyeditor/frmPropertyCA.h"

namespace {

// An empty box is light blue, a filled one takes the window colour.
void colourCAEntryByText(QLineEdit* box) {
    if (box->text().isEmpty()) {
        gSetFieldBackground(*box, kRequestedBlue);
    } else {
        gSetFieldBackground(*box, QPalette::Base);
    }
}

// A typed character the box refuses: anything printable but digits, "-" and `extra`.
bool refusedEntryKey(const QKeyEvent& key, QChar extra) {
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return false;  // Backspace, the arrows and the other keys that type nothing
    }
    const QChar c = text.at(0);
    return !(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('-') && c != extra;
}

// Keys the election box lets through: those that move the focus or press the window's buttons.
bool passesElectionBox(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        default:
            return false;
    }
}

}  // namespace

void frmPropertyCA::txtPropName_Change() { colourCAEntryByText(txtPropName); }

void frmPropertyCA::txtPropState_Change() { colourCAEntryByText(txtPropState); }

void frmPropertyCA::txtDate_Change(QLineEdit* box) { colourCAEntryByText(box); }

// A state code the list accepts is written in capitals; any other text stays as typed (OK
// refuses it).
void frmPropertyCA::txtPropState_LostFocus() {
    if (gVerifyState(txtPropState->text())) {
        txtPropState->setText(txtPropState->text().toUpper());
    }
}

void frmPropertyCA::txtDate_LostFocus(QLineEdit* box) {
    if (box->text().isEmpty()) {
        return;
    }
    if (const std::optional<QDate> date = parseTypedDate(box->text())) {
        box->setText(date->toString(QStringLiteral("MM-dd-yyyy")));
        return;
    }
    ui::msgBox(box == txtFrom ? QStringLiteral("Invalid REPORT FROM DATE") : QStringLiteral("Invalid REPORT TO DATE"),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid Entry"));
    box->setFocus();
}

void frmPropertyCA::cmdHelp_Click(int index) {
    FS_TRAP("frmPropertyCA", "Sub cmdHelp_Click");
    try {
        if (index == 1) {
            gOpenGuideDocument(QStringLiteral("Property.pdf"));
        }
    } catch (...) {
        fsTrap.error();
    }
}

bool frmPropertyCA::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            if (watched == lblXMLVersion) {
                lblXMLVersion_DblClick();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if ((watched == txtPropZip && refusedEntryKey(key, QLatin1Char('-'))) ||
                ((watched == txtFrom || watched == txtTo) && refusedEntryKey(key, QLatin1Char('/'))) ||
                (watched == cboMinSetAside && !passesElectionBox(key))) {
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
            for (affiliates::Kind kind : affiliates::kAllKinds) {
                if (watched == tab(kind).list->lineEdit()) {
                    affiliateList_Choose(kind);
                }
            }
            break;
        case QEvent::FocusIn:
            gSelText(qobject_cast<QWidget*>(watched));
            break;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A message box or a drop-down list taking the focus is no leaving of the box.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || closing_) {
                break;
            }
            if (watched == txtPropName || watched == txtPropCity || watched == txtProjectID) {
                auto* box = static_cast<QLineEdit*>(watched);
                box->setText(box->text().trimmed());
            } else if (watched == txtPropState) {
                txtPropState_LostFocus();
            } else if (watched == txtProperty[14]) {
                txtProperty[14]->setText(txtProperty[14]->text().toUpper());
            } else if (watched == txtFrom || watched == txtTo) {
                txtDate_LostFocus(static_cast<QLineEdit*>(watched));
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}
