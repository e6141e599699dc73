#pragma once
// The California edition's dialog that adds or edits a general partner, with its city, state and
// duplicate-name checks; answers in the kind's number and name variables.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmAddEditGenPartnerCA : public QDialog {
public:
    explicit frmAddEditGenPartnerCA(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
