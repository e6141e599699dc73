#pragma once
// A box's input rule (inputrules.h) as a validator: every edit the user makes, typed key or pasted
// text, is checked whole before it reaches the box, so that a paste brings in nothing that typing
// could not. Text the program writes into the box is not checked.

#include <QValidator>

#include "certification/inputrules.h"

class QLineEdit;

class InputRuleValidator : public QValidator {
public:
    // `maxTyped` 0: no length limit.
    InputRuleValidator(QLineEdit* box, tic::InputRule rule, int maxTyped = 0);

    State validate(QString& input, int& pos) const override;

    // Installs a validator of the rule on the box.
    static void install(QLineEdit* box, tic::InputRule rule, int maxTyped = 0);

private:
    tic::InputRule rule_;
    int maxTyped_;
    QString shown_;  // the box's text before the edit asked about
};
