#pragma once
// The technical-support ticket window.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmTechSupport : public QDialog {
public:
    explicit frmTechSupport(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
