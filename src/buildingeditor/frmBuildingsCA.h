#pragma once
// The building editor of the California edition: adds or edits the building gBldgNumber; sets
// gDataChanged when it saved.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmBuildingsCA : public QDialog {
public:
    explicit frmBuildingsCA(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
