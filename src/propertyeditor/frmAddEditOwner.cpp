/*
 * Owns the owner's standard dialog: its 10 boxes are copied into txtOwner.
 */
#include "propertyeditor/frmAddEditOwner.h"

frmAddEditOwner::frmAddEditOwner(QWidget* parent)
    : frmAddEditAffiliate(affiliates::Kind::Owner, "frmAddEditOwner", "txtOwner", 10, parent) {
    // Runs after the base constructor has built the boxes.
    for (std::size_t i = 0; i < txtOwner.size(); ++i) {
        txtOwner[i] = box(static_cast<int>(i));
    }
}
