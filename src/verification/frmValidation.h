#pragma once
// The "Validate Missing Information" window: lists every missing required field of the report file.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmValidation : public QDialog {
public:
    explicit frmValidation(QWidget* parent = nullptr);

    // Lists every missing required item of the open report file, clearing gValidationRun for each.
    // Not built yet: lists nothing.
    void ValidateReport();

protected:
    void showEvent(QShowEvent* event) override;
};
