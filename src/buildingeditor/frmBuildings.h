#pragma once
// The building window of the RAZ edition: adds (gAddEditMode "Add") or edits (gAddEditMode "Edit",
// the building gBldgNumber of the property gPropNumber) one building with its address, placed-in-
// service date, multiple-building flag, tax-credit value and unit counts, and shows the
// applicable fraction. After OK gDataChanged is True, and a new or renumbered building is named
// in gBldgNumber and gBldgStreetAddress; after Cancel of an edit gDataChanged is False.
//
// The caller constructs it (which loads the building) and shows it modally only when isLoaded().
//
//   frmBuildings.cpp         loading, activation, entry rules, the fields OK writes, the unit counts
//   frmBuildings_layout.cpp  the controls and their layout

#include "buildingeditor/buildingform_qt.h"

class DateCombo;
class QCheckBox;

class frmBuildings : public BuildingForm {
public:
    explicit frmBuildings(QWidget* parent = nullptr);

    // Text-box indexes beyond the address boxes.
    enum CountBox { FractionBox = 5, TotalUnitsBox = 6, QualifiedBox = 8, FirstCountBox = 6, LastCountBox = 11 };

    // Checks the unit counts against each other and the property's total units (gTotalUnits);
    // shows the first failure, empties its box and gives it the focus. No window calls it: OK
    // stores a building without it.
    bool mValidateTotalUnits();

    void Form_Load();
    void Form_Activate() override;

    DateCombo* dtePlacedInService = nullptr;
    QCheckBox* chkMultipleBldg = nullptr;
    QLabel* lblCurrQualified = nullptr;
    QLabel* lblVacant = nullptr;
    QLabel* lblOccupied = nullptr;

    bool mLoading = false;

protected:
    void askForBIN() override;
    bool addOwnFields(buildingstore::Fields& fields) override;
    bool isBondProperty() const override;
    bool isHUDForm() const override { return true; }
    QSize helpSize() const override;
    void txtBuilding_Change(int index) override;
    bool txtBuilding_KeyPress(int index, const QKeyEvent& key) override;

private:
    void buildControls();
    QWidget* buildInformationFrame();
    QWidget* buildUnitCountFrame();
    void showStoredBuilding(const buildingstore::Fields& stored);
    void recomputeFraction();
};
