#pragma once
// The state property list: pick a property to add (gShowMode "RAZ_PIN"), or browse it ("ShowVIZO");
// answers in gPropPicked, gPropPicked2, gAddEditMode and gSelectedProjectID.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QShowEvent;

class frmPropertyCAGet : public QDialog {
public:
    explicit frmPropertyCAGet(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
