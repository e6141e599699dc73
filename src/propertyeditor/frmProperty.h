#pragma once
// The property editor of the RAZ edition: adds (gAddEditMode "Add") or edits ("Edit") the current
// property; sets gDataChanged when it saved.
// Not built yet: an empty window that closes as soon as it is shown, so that the callers' steps
// around it run as they will once it exists.

#include <QDialog>

class QTabWidget;
class QShowEvent;

class frmProperty : public QDialog {
public:
    explicit frmProperty(QWidget* parent = nullptr);

    // The tab the next editor opens on (the TICs command asks for the set-aside tab, index 3).
    static void setStartTab(int index);

    QTabWidget* tabProperty = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
