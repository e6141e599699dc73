/*
 * Builds a modal prompt with a wrapped label, a line edit holding the default text, and OK and
 * Cancel in a button box, and InputBox shows it and hands back the typed text only when the dialog
 * was accepted.
 */
#include "reportfile/frmInputBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui.h"

frmInputBox::frmInputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputBox"));
    // An empty title falls back to the application's title, so the window never shows a blank
    // caption.
    setWindowTitle(title.isEmpty() ? ui::appTitle() : title);
    lblPrompt = new QLabel(prompt, this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setWordWrap(true);
    txtInput = new QLineEdit(defaultText, this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter in the text field.
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The button box's roles decide what each button does: AcceptRole ends in accept(), RejectRole
    // in reject().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(txtInput);
    layout->addWidget(buttons);
    setMinimumWidth(400);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* owner) {
    frmInputBox box(prompt, title, defaultText, owner);
    // Any result other than Accepted, including closing the window, gives an empty string, so a
    // caller cannot tell Cancel from an empty entry.
    return ui::showModal(box) == QDialog::Accepted ? box.txtInput->text() : QString();
}
