#pragma once
// Adds or edits a general partner of the report file (see frmAddEditAffiliate.h).

#include "propertyeditor/frmAddEditAffiliate.h"

class frmAddEditGenPartner : public frmAddEditAffiliate {
public:
    explicit frmAddEditGenPartner(QWidget* parent = nullptr);

    std::array<QLineEdit*, 13> txtGenPartner{};
};
