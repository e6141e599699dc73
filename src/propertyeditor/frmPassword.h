#pragma once
// The administrator password window: marks the current property's certifications not active (or
// active again) for income averaging and answers the typed password in gAdminPasswordEntry.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmPassword : public QDialog {
public:
    explicit frmPassword(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
