/*
 * A modal dialog that asks for one date. A group box holds a hidden caption label and the text
 * box, beside OK and Cancel buttons that both run cmdOkCancel_Click with their index. OK parses
 * the text and stores the date in inputDate_ and gInputDate before closing. Cancel and Esc go
 * through reject(), which clears both. eventFilter catches the box's focus-out so that a readable
 * date is rewritten with a four-digit year.
 */
#include "common/frmDateInput.h"

#include "common/global_dates.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Four-digit years: a date shown back with two would be read again under the two-digit-year rule
// and could land in the wrong century.
const QString kShownDateFormat = QStringLiteral("MM-dd-yyyy");

enum Button { OK = 0, Cancel = 1 };

}  // namespace

frmDateInput::frmDateInput(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDateInput"));
    setWindowTitle(QStringLiteral("Status Change Date"));
    // A fixed dialog border with no minimise, maximise or close button: it closes through its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    buildControls();
}

void frmDateInput::buildControls() {
    fraStatusChange = new QGroupBox(QStringLiteral("Enter Date RENT DETERMINED BY FAMILY SIZE Changed"), this);
    fraStatusChange->setObjectName(QStringLiteral("fraStatusChange"));
    lblReportDate = new QLabel(QStringLiteral("Report Start Date:"), fraStatusChange);
    lblReportDate->setObjectName(QStringLiteral("lblReportDate"));
    lblReportDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays hidden unless ask() gives it a caption.
    lblReportDate->setVisible(false);
    txtDate = new QLineEdit(fraStatusChange);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setAlignment(Qt::AlignCenter);
    // Lets eventFilter see the box's FocusOut, which reformats the typed date.
    txtDate->installEventFilter(this);

    auto* frameLayout = new QHBoxLayout(fraStatusChange);
    frameLayout->addWidget(lblReportDate);
    frameLayout->addWidget(txtDate, 1);

    const std::array<QString, 2> captions = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    auto* buttons = new QVBoxLayout;
    for (int index = 0; index < 2; ++index) {
        cmdOKCancel[index] = new QPushButton(captions[index], this);
        cmdOKCancel[index]->setObjectName(QStringLiteral("cmdOKCancel[%1]").arg(index));
        // The lambda keeps the button's index, which matches the Button enum, so one handler
        // serves both buttons.
        connect(cmdOKCancel[index], &QPushButton::clicked, this, [this, index] { cmdOkCancel_Click(index); });
        buttons->addWidget(cmdOKCancel[index]);
    }
    // As the default button, OK is the one Enter presses.
    cmdOKCancel[OK]->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraStatusChange, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(6012 / 15);
}

std::optional<QDate> frmDateInput::ask(const QString& caption, const QString& frameCaption,
                                       const QString& labelCaption) {
    frmDateInput form;
    form.setWindowTitle(caption);
    form.fraStatusChange->setTitle(frameCaption);
    form.lblReportDate->setText(labelCaption);
    form.lblReportDate->setVisible(true);
    // The form lives on the stack, so its answer is read after the modal loop returns and before
    // the form is destroyed.
    ui::showModal(form);
    return form.inputDate();
}

void frmDateInput::cmdOkCancel_Click(int index) {
    FS_TRAP("frmDateInput", "Sub cmdOKCancel_Click");
    try {
        if (index == OK) {
            acceptTypedDate();
        } else if (index == Cancel) {
            reject();
        }
    } catch (const AppError& e) {
        // An InvalidProcedureCall error is dropped silently; any other error goes to the error
        // trap.
        if (e.number != err::InvalidProcedureCall) {
            fsTrap.error(e);
        }
    } catch (...) {
        fsTrap.error();
    }
}

void frmDateInput::acceptTypedDate() {
    const std::optional<QDate> typed = parseTypedDate(txtDate->text());
    // An unreadable date shows a message and keeps the dialog open, with focus back in the box.
    if (!typed) {
        ui::msgBox(QStringLiteral("Please enter a valid date."), ui::vbOKOnly);
        txtDate->setFocus();
        return;
    }
    // Both answers are set before accept() closes the dialog, so callers of ask() and readers of
    // gInputDate see the date.
    inputDate_ = typed;
    gInputDate = *typed;
    accept();
}

void frmDateInput::reject() {
    inputDate_.reset();
    gInputDate = QDate();
    QDialog::reject();
}

void frmDateInput::txtDate_LostFocus() {
    if (const std::optional<QDate> typed = parseTypedDate(txtDate->text())) {
        txtDate->setText(typed->toString(kShownDateFormat));
    }
}

bool frmDateInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDate && event->type() == QEvent::FocusOut) {
        txtDate_LostFocus();
    }
    // The event is passed on, so the box still loses focus as usual.
    return QDialog::eventFilter(watched, event);
}
