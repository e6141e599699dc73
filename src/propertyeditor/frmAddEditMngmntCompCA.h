#pragma once
// The California edition's management-company dialog (frmAddEditAffiliateCA), boxes
// txtMngmntComp[0-7].

#include "propertyeditor/frmAddEditAffiliateCA.h"

class frmAddEditMngmntCompCA : public frmAddEditAffiliateCA {
public:
    explicit frmAddEditMngmntCompCA(QWidget* parent = nullptr);
};
