#pragma once
// The set-up dialog's answers to the XML load's questions: its message boxes, the input box and
// the date prompt, each shown modally over the dialog.

#include "xmlimport/xmlloadprompts.h"

class QWidget;

class SetupXMLPrompts : public XMLLoadPrompts {
public:
    explicit SetupXMLPrompts(QWidget* owner) : owner_(owner) {}
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    std::optional<QDate> reportDate(const QString& caption, const QString& frameCaption,
                                    const QString& labelCaption) override;

private:
    QWidget* owner_;
};
