#pragma once
// The certification (TIC) window of the current unit gUnitID; sets gDataChanged when it saved.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmUnitsCAEvent : public QDialog {
public:
    explicit frmUnitsCAEvent(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
