#include "certification/inputvalidator_qt.h"

#include <QLineEdit>

InputRuleValidator::InputRuleValidator(QLineEdit* box, tic::InputRule rule, int maxTyped)
    : QValidator(box), box_(box), rule_(rule), maxTyped_(maxTyped) {}

QValidator::State InputRuleValidator::validate(QString& input, int&) const {
    return tic::acceptsInput(rule_, maxTyped_, box_->text(), input) ? Acceptable : Invalid;
}

void InputRuleValidator::install(QLineEdit* box, tic::InputRule rule, int maxTyped) {
    box->setValidator(new InputRuleValidator(box, rule, maxTyped));
}
