#pragma once
// The California edition's owner dialog (frmAddEditAffiliateCA), boxes txtOwner[0-7].

#include "propertyeditor/frmAddEditAffiliateCA.h"

class frmAddEditOwnerCA : public frmAddEditAffiliateCA {
public:
    explicit frmAddEditOwnerCA(QWidget* parent = nullptr);
};
