#pragma once
// The training-materials window ("User Guide Chapters").
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmVideos : public QDialog {
public:
    explicit frmVideos(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
