#pragma once
// The dialog that adds or edits one owner, general partner or management company of the report
// file (the three dialogs differ only in their table, texts and a few boxes). The caller sets
// gEntityEditMode ("Edit" edits the row the kind's number variable names, anything else adds one),
// constructs the dialog (its load runs then) and shows it through ui::showModal. OK writes the row
// and leaves its key in the kind's number variable (gPropOwnerNumber, gPropGpNumber,
// gPropMngmntNumber); Cancel writes nothing and leaves the variable as it was. The dialog never
// links the row to a property.

#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "propertyeditor/affiliatekinds.h"
#include "propertyeditor/affiliatestore.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QShowEvent;

class frmAddEditAffiliate : public QDialog {
public:
    void reject() override;  // Esc: the Cancel button
    ~frmAddEditAffiliate() override;

    // True when the row to edit could not be read; the dialog then closes as soon as it is shown.
    bool unloaded() const { return unloaded_; }

    void cmdOkCancel_Click(int index);

    std::array<QPushButton*, 2> cmdOkCancel{};  // [0] "OK", [1] "&Cancel"
    QComboBox* cboSalutation = nullptr;         // general partner and management company only

protected:
    // `formName` is the dialog's name ("frmAddEditOwner"), `boxArray` names its array of boxes
    // ("txtOwner"); `boxCount` is 10 for the owner, 13 for the others.
    frmAddEditAffiliate(affiliates::Kind kind, const char* formName, const char* boxArray, int boxCount,
                        QWidget* parent);

    QLineEdit* box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const char* boxArray, int boxCount);
    void buildRepresentativeRow(QGridLayout* grid, int row, QWidget* frame);
    void Form_Load();
    void showRecord();
    void box_Change(int index);
    void box_LostFocus();
    bool required(int index) const;
    QString field(int index) const;
    void okCommand();

    affiliates::Kind kind_;
    affiliates::AffiliateRecord record_;
    std::vector<QLineEdit*> boxes_;
    bool unloaded_ = false;
};
