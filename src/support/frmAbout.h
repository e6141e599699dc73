#pragma once
// The about window, in the panel gShowMode asks for ("About", "VIZOInfo", "Updates").
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
