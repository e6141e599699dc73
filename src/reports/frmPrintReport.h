#pragma once
// The report selection window ("View/Print Reports") in the mode gPrintReportMode ("CA", "General").
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmPrintReport : public QDialog {
public:
    explicit frmPrintReport(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
