#pragma once
// The building editor of the RAZ edition: adds (gAddEditMode "Add") or edits the building
// gBldgNumber; sets gDataChanged when it saved.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmBuildings : public QDialog {
public:
    explicit frmBuildings(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
