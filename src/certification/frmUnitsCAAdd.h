#pragma once
// The unit, certification and household-member form in the mode gUnitsCAAddMode ("UnitNew",
// "UnitEdit", "EventNew", "MemberNew", "MemberEdit"); sets gDataChanged when it saved.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmUnitsCAAdd : public QDialog {
public:
    explicit frmUnitsCAAdd(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
