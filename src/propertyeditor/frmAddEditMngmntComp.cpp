/*
 * Owns the management company's standard dialog: its 13 boxes are copied into txtMngmntComp.
 */
#include "propertyeditor/frmAddEditMngmntComp.h"

frmAddEditMngmntComp::frmAddEditMngmntComp(QWidget* parent)
    : frmAddEditAffiliate(affiliates::Kind::MngmntComp, "frmAddEditMngmntComp", "txtMngmntComp", 13, parent) {
    // Runs after the base constructor has built the boxes.
    for (std::size_t i = 0; i < txtMngmntComp.size(); ++i) {
        txtMngmntComp[i] = box(static_cast<int>(i));
    }
}
