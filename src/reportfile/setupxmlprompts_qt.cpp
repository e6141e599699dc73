/*
 * Answers the XML load's prompts with the platform's dialogs: message boxes go to ui::msgBox, text
 * questions go to InputBox with the set-up dialog's widget as owner, and the report date goes to
 * frmDateInput::ask.
 */
#include "reportfile/setupxmlprompts_qt.h"

#include "common/frmDateInput.h"
#include "platform/ui.h"
#include "reportfile/frmInputBox.h"

int SetupXMLPrompts::msgBox(const QString& text, int style, const QString& title) {
    return ui::msgBox(text, style, title);
}

QString SetupXMLPrompts::inputBox(const QString& prompt, const QString& title) {
    return InputBox(prompt, title, QString(), owner_);
}

std::optional<QDate> SetupXMLPrompts::reportDate(const QString& caption, const QString& frameCaption,
                                                 const QString& labelCaption) {
    return frmDateInput::ask(caption, frameCaption, labelCaption);
}
