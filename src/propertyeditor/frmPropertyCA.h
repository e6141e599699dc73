#pragma once
// The property editor of the California edition: adds or edits a property with its CTCAC# checks;
// sets gDataChanged when it saved, gPropCAChanged when it abandoned a property being added.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmPropertyCA : public QDialog {
public:
    explicit frmPropertyCA(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
