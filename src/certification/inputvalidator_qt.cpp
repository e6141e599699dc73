#include "certification/inputvalidator_qt.h"

#include <QLineEdit>

InputRuleValidator::InputRuleValidator(QLineEdit* box, tic::InputRule rule, int maxTyped)
    : QValidator(box), rule_(rule), maxTyped_(maxTyped), shown_(box->text()) {
    // The box asks about an edit once its text holds it; what it showed before is kept here.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

QValidator::State InputRuleValidator::validate(QString& input, int&) const {
    return tic::acceptsInput(rule_, maxTyped_, shown_, input) ? Acceptable : Invalid;
}

void InputRuleValidator::install(QLineEdit* box, tic::InputRule rule, int maxTyped) {
    box->setValidator(new InputRuleValidator(box, rule, maxTyped));
}
