#pragma once
// "Add a Property Record": the administrator adds an entry to the state property list, or changes
// the entry numbered gSelectedCTCACNumber (gPropGetAdminMode "Add" or "Edit"). The California list
// (CAProps) in the California edition, the RAZ list otherwise; with OnRovera "True" the lists of
// the maker's internal folder, the user choosing which.
//
// OK checks the entry (its number's prefix, letters and length, the name, the set-aside election,
// a number no other entry has), writes it in the number's stored form ("CA-2010-123"), hands the
// number back in gSelectedCTCACNumber and closes; a refused OK keeps the window open with what was
// typed. Cancel, and any other close, sets gPropGetOK and writes nothing. A list that cannot be
// read, or an entry to change that is not there, is told and the window closes as cancelled.

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace listrecord {
struct Fields;
}

class frmPropertyGetAdmin : public QDialog {
public:
    explicit frmPropertyGetAdmin(QWidget* parent = nullptr);

    // True when the load failed and the window closes without being used.
    bool unloaded() const { return unloaded_; }
    // Which list the window writes.
    bool writesCAList() const { return caList_; }

    void cmdOkCancel_Click(int index);

    QGroupBox* fraCA = nullptr;
    QGroupBox* fraRAZ = nullptr;
    // [0]-[6] the California entry, [7]-[12] the RAZ entry ([7] and [12] are not shown)
    std::array<QLineEdit*, 13> txtField{};
    std::array<QComboBox*, 2> cboSetAside{};
    std::array<QPushButton*, 2> cmdOkCancel{};  // OK, Cancel

    // Every way out but a saved entry counts as Cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QGroupBox* buildCAPanel();
    QGroupBox* buildRAZPanel();
    void Form_Load();
    bool loadEntry();
    void showFields(const listrecord::Fields& fields);
    listrecord::Fields enteredFields() const;
    QLineEdit* projectIDBox() const;
    void saveEntry();
    void refuse(const QString& message, const QString& title, QWidget* focus);

    bool caList_ = true;
    bool adding_ = true;
    bool unloaded_ = false;
};
