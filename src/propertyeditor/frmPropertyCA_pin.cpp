// The CTCAC# box of the California property editor: its check with and without messages, the
// colour it shows while the user types, its format help; and the check of the property's name.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/fieldcolours_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"
#include "propertyeditor/ctcacformat.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/propertynamecheck.h"

QString frmPropertyCA::mCleanString(const QString& text) {
    return fsTrapped(QStringLiteral("frmPropertyCA"), QStringLiteral("Function mCleanString"), [&] {
        const ctcac::Cleaned cleaned = ctcac::clean(text);
        mLettersFound = cleaned.lettersFound;
        return cleaned.text;
    });
}

bool frmPropertyCA::mFormatPIN_Silent() {
    return fsTrapped(QStringLiteral("frmPropertyCA"), QStringLiteral("Function mFormatPIN_Silent"), [&] {
        const ctcac::Verdict verdict = ctcac::check(txtProjectID->text());
        mLettersFound = verdict.cleaned.lettersFound;
        return verdict.ok();
    });
}

// The check with its message; a number with letters shows its cleaned form, a well-formed one
// its standard form.
bool frmPropertyCA::mFormatPIN() {
    return fsTrapped(QStringLiteral("frmPropertyCA"), QStringLiteral("Function mFormatPIN"), [&] {
        const ctcac::Verdict verdict = ctcac::check(txtProjectID->text());
        mLettersFound = verdict.cleaned.lettersFound;
        ui::msgBox(ctcac::message(verdict), ui::vbOKOnly | ui::vbExclamation, ctcac::messageTitle(verdict));
        if (verdict.fault == ctcac::Fault::Letters) {
            txtProjectID->setText(verdict.cleaned.text);
        } else if (verdict.ok()) {
            txtProjectID->setText(verdict.cleaned.text);
            txtProjectID->setText(ctcac::standardForm(verdict.cleaned.text));
            return true;
        }
        txtProjectID->setFocus();
        return false;
    });
}

void frmPropertyCA::cmdVerifyFormat_Click() { mFormatPIN(); }

void frmPropertyCA::txtProjectID_Change() {
    const bool wellFormed = !txtProjectID->text().isEmpty() && mFormatPIN_Silent();
    if (wellFormed) {
        gSetFieldBackground(*txtProjectID, QPalette::Base);
    } else {
        gSetFieldBackground(*txtProjectID, kRequestedBlue);
    }
}

// While the help is open the window cannot be closed: OK, Cancel, the help and the management
// and owner commands wait.
void frmPropertyCA::cmdProjectIDHelp_Click() {
    const QString caption = cmdProjectIDHelp->text();
    bool open = false;
    if (caption == QLatin1String("&Format Help")) {
        open = true;
    } else if (caption != QLatin1String("Close Hel&p")) {
        return;
    }
    cmdProjectIDHelp->setText(open ? QStringLiteral("Close Hel&p") : QStringLiteral("&Format Help"));
    if (open) {
        // Over the CTCAC# row and the address rows, leaving this button free to close it again.
        const int left = cmdResetPropjectID->x();
        txtCTCACHelp->setGeometry(left, Label2->y(), cmdProjectIDHelp->x() - 6 - left, txtCTCACHelp->height());
        txtCTCACHelp->raise();
    }
    txtCTCACHelp->setVisible(open);
    for (QPushButton* button : {cmdOKCancel[0], cmdOKCancel[1], cmdMngmntOwner[0], cmdMngmntOwner[1], cmdMngmntOwner[2],
                                cmdMngmntOwner[3], cmdMngmntOwner[4], cmdMngmntOwner[5], cmdHelp[0], cmdHelp[1]}) {
        button->setEnabled(!open);
    }
}

void frmPropertyCA::mCheckPropName(const QString& name) {
    FS_TRAP("frmPropertyCA", "Sub mCheckPropName");
    try {
        mPropNameOK = true;
        if (const std::optional<QString> refusal = propertyname::refusal(name)) {
            ui::msgBox(*refusal, ui::vbOKOnly | ui::vbExclamation, propertyname::kRefusalTitle);
            mPropNameOK = false;
            txtPropName->setFocus();
        }
    } catch (...) {
        fsTrap.error();
    }
}
