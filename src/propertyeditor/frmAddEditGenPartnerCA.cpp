/*
 * Creates the California general-partner dialog with the txtGenPartner box names.
 */
#include "propertyeditor/frmAddEditGenPartnerCA.h"

frmAddEditGenPartnerCA::frmAddEditGenPartnerCA(QWidget* parent)
    : frmAddEditAffiliateCA(affiliates::Kind::GenPartner, "frmAddEditGenPartnerCA", "txtGenPartner", parent) {}
