#pragma once
// The window with a screen shot of the technical-support request form, shown modeless beside the
// start-up notice that announces the form.
// Not built yet: an empty window that closes (and deletes itself) as soon as it is shown, so that
// the callers' steps around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmTechSupportScreenShot : public QDialog {
public:
    explicit frmTechSupportScreenShot(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
