/*
 * Owns the general partner's standard dialog: its 13 boxes are copied into txtGenPartner.
 */
#include "propertyeditor/frmAddEditGenPartner.h"

frmAddEditGenPartner::frmAddEditGenPartner(QWidget* parent)
    : frmAddEditAffiliate(affiliates::Kind::GenPartner, "frmAddEditGenPartner", "txtGenPartner", 13, parent) {
    // Runs after the base constructor has built the boxes.
    for (std::size_t i = 0; i < txtGenPartner.size(); ++i) {
        txtGenPartner[i] = box(static_cast<int>(i));
    }
}
