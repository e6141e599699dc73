/*
 * Creates the California owner dialog with the txtOwner box names.
 */
#include "propertyeditor/frmAddEditOwnerCA.h"

frmAddEditOwnerCA::frmAddEditOwnerCA(QWidget* parent)
    : frmAddEditAffiliateCA(affiliates::Kind::Owner, "frmAddEditOwnerCA", "txtOwner", parent) {}
