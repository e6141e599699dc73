/*
 * Creates the California management-company dialog with the txtMngmntComp box names.
 */
#include "propertyeditor/frmAddEditMngmntCompCA.h"

frmAddEditMngmntCompCA::frmAddEditMngmntCompCA(QWidget* parent)
    : frmAddEditAffiliateCA(affiliates::Kind::MngmntComp, "frmAddEditMngmntCompCA", "txtMngmntComp", parent) {}
