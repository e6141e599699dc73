#pragma once
// The California edition's general-partner dialog (frmAddEditAffiliateCA), boxes
// txtGenPartner[0-6] and [9] (the e-mail).

#include "propertyeditor/frmAddEditAffiliateCA.h"

class frmAddEditGenPartnerCA : public frmAddEditAffiliateCA {
public:
    explicit frmAddEditGenPartnerCA(QWidget* parent = nullptr);
};
