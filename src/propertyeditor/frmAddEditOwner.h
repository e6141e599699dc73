#pragma once
// Adds or edits an owner of the report file (see frmAddEditAffiliate.h).

#include "propertyeditor/frmAddEditAffiliate.h"

class frmAddEditOwner : public frmAddEditAffiliate {
public:
    explicit frmAddEditOwner(QWidget* parent = nullptr);

    std::array<QLineEdit*, 10> txtOwner{};
};
