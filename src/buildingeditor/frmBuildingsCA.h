#pragma once
// The building window of the California edition: adds (gAddEditMode "Add") or edits (gAddEditMode
// "Edit", the building gBldgNumber of the property gPropNumber) one building with its BIN,
// address and tax-credit value, and shows its federal set-aside designation. The BIN box is
// cleaned and written in its standard form whenever the user leaves a box. After OK gDataChanged
// is True, and a new or renumbered building is named in gBldgNumber, gBldgStreetAddress and
// gBldgState; after Cancel of an edit gDataChanged is False.
//
// The caller constructs it (which loads the building) and shows it modally only when isLoaded().
//
//   frmBuildingsCA.cpp         loading, activation, entry rules, help
//   frmBuildingsCA_layout.cpp  the controls and their layout

#include <array>

#include "buildingeditor/buildingform_qt.h"

class frmBuildingsCA : public BuildingForm {
public:
    explicit frmBuildingsCA(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate() override;
    void cmdHelp_Click(int index);

    QLabel* lblCTCAC_ID = nullptr;
    std::array<QPushButton*, 2> cmdHelp{};  // [1] "View/Print Help"; [0], the video help, is never shown

protected:
    void askForBIN() override;
    bool addOwnFields(buildingstore::Fields& fields) override;
    QList<QPushButton*> buttonsLockedByHelp() const override;
    QSize helpSize() const override;
    void txtBuilding_Change(int index) override;
    void txtBuilding_GotFocus(int index) override;
    void txtBuilding_LostFocus(int index) override;
    bool txtBuilding_KeyPress(int index, const QKeyEvent& key) override;

private:
    void buildControls();
    QWidget* buildInformationFrame();
    void showStoredBuilding(const buildingstore::Fields& stored);
    void placeCaretAfterStateCode();
};
