#pragma once
// The California edition's dialog that adds or edits one owner, general partner or management
// company (the three differ only in their table, texts and a few details). The caller sets
// gEntityEditMode ("Edit" edits the row the kind's number variable names, anything else adds one),
// constructs the dialog (its load runs then) and shows it through ui::showModal.
//
// OK requires a name, a city and a valid state, refuses a rename to the name of another row
// (asks before a second row of one name is added), then writes the row, the new name into every
// property that links it, and the current property's saved date, in one transaction; it leaves
// the row's key and name in the kind's number and name variables. Cancel writes nothing and
// leaves the variables as they were.

#include <QDialog>
#include <QString>
#include <array>

#include "propertyeditor/affiliatekinds.h"
#include "propertyeditor/affiliatestore.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmAddEditAffiliateCA : public QDialog {
public:
    void reject() override;  // Esc and the close button: the Cancel button

    void cmdOkCancel_Click(int index);

    // The boxes by their index in the dialog's array: 0 name, 1 address, 2 city, 3 state, 4 zip,
    // 5 contact, 6 phone, and the e-mail at 7 (9 in the general partner's dialog).
    QLineEdit* box(int index) const;

    std::array<QPushButton*, 2> cmdOkCancel{};  // [0] "OK", [1] "&Cancel"

protected:
    // `formName` is the dialog's name ("frmAddEditOwnerCA"), `boxArray` names its boxes ("txtOwner").
    frmAddEditAffiliateCA(affiliates::Kind kind, const char* formName, const char* boxArray, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const char* boxArray);
    void Form_Load();
    void box_Change(int slot);
    void okCommand();
    bool entriesGiven();
    bool nameAccepted(const QString& name);
    int emailIndex() const;

    affiliates::Kind kind_;
    affiliates::AffiliateRecord record_;
    QString storedName_;
    std::array<QLineEdit*, 8> boxes_{};  // by slot: name, address, city, state, zip, contact, phone, e-mail
};
