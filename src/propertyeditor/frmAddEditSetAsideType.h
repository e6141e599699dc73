#pragma once
// The window that keeps the report file's additional set-aside types: income-based types (a
// percentage of median income, at most two digits) and other types (free text), each in its own
// list. A type is added by typing into a list's empty last row, changed by typing over it and
// deleted with the button under its list after a confirmation; every change is written at once.
// Close saves and discards nothing. The set-asides properties already carry keep their own copy
// of a type's text, so changing or deleting a type here leaves them as they are.

#include <QDialog>
#include <QString>
#include <array>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;

class frmAddEditSetAsideType : public QDialog {
public:
    explicit frmAddEditSetAsideType(QWidget* parent = nullptr);

    void reject() override;  // Esc and the close button: Close

    void cmdDeleteSetAside_Click(int index);
    void cmdOKCancel_Click(int index);
    void cmdHelp_Click();

    QTableWidget* grdIncomeSetAsides = nullptr;
    QTableWidget* grdOtherSetAsides = nullptr;
    std::array<QPushButton*, 2> cmdDeleteSetAside{};  // [0] under the income list, [1] under the other
    std::array<QPushButton*, 2> cmdOKCancel{};        // [0] "&Close"; [1] "&Cancel", never shown
    QPushButton* cmdHelp = nullptr;

private:
    void buildControls();
    QTableWidget* buildGrid(const QString& name, const QString& header);
    void Form_Load();
    void fillGrid(int index);
    void grid_CellChanged(int index, QTableWidgetItem* item);
    QTableWidget* grid(int index) const;

    bool filling_ = false;
};
