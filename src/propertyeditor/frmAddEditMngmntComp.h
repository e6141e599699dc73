#pragma once
// Adds or edits a management company of the report file (see frmAddEditAffiliate.h).

#include "propertyeditor/frmAddEditAffiliate.h"

class frmAddEditMngmntComp : public frmAddEditAffiliate {
public:
    explicit frmAddEditMngmntComp(QWidget* parent = nullptr);

    std::array<QLineEdit*, 13> txtMngmntComp{};
};
