#pragma once
// What the two building windows share: the BIN box and its check, the format help, the tax-credit
// options, the building data check and OK/Cancel. The RAZ window (frmBuildings) and the California
// window (frmBuildingsCA) add their own boxes, loading and entry rules.
//
// The window edits a copy of the building: loading reads the stored row (editing) into the
// controls, and OK hands what the controls show to buildingstore::saveBuilding, which writes it in
// one transaction. A refused or failed OK keeps the window open with everything typed; Cancel
// stores nothing. A building to edit that is no longer in the file is refused at loading with a
// message: the caller then does not show the window (isLoaded()).
//
//   buildingform_qt.cpp        controls, colours, focus and keys, tax-credit options, help
//   buildingform_bin_qt.cpp    the BIN check procedures
//   buildingform_ok_qt.cpp     OK, Cancel and the building data check

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "buildingeditor/buildingstore.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

class BuildingForm : public QDialog {
public:
    enum TextBox { BINBox = 0, AddressBox = 1, CityBox = 2, StateBox = 3, ZipBox = 4 };

    // The background colours of the boxes.
    static QColor requiredYellow();
    static QColor attentionBlue();
    static QColor windowBackground();
    static QColor buttonFace();

    // False when loading refused the window (the building to edit is gone, the file cannot be
    // read); the caller then does not show it.
    bool isLoaded() const { return loaded_; }

    // ---- procedures shared by both windows ---------------------------------------------------------
    // The BIN cleaned of separators and punctuation; sets mLettersFound.
    QString mCleanString(const QString& text);
    // The BIN check on txtBuilding(0): "Loud" with one message per call, any other mode silent;
    // rewrites the box into the standard form, colours it on failure.
    bool mFormatBIN(const QString& mode);
    // Letters and length only, no message, nothing changed.
    bool mFormatBIN_Silent();
    // Asks whether to go on when the address, city or state is empty; false when the user said No.
    bool mVerifyBldgData();
    void cmdOkCancel_Click(int index);
    void cmdVerifyFormat_Click();
    void cmdFormatHelp_Click();
    void cmdClearControls_Click();
    void cmdHelpTaxCreditValue_Click();
    void cmdSetAsideHelp_Click();

    // Runs each time the window is shown, once the dialog has given the focus to its first box.
    virtual void Form_Activate() = 0;

    // Esc presses Cancel (when Cancel can be pressed).
    void reject() override;

    // ---- controls --------------------------------------------------------------------------------
    QLabel* lblProperty = nullptr;
    QLabel* lblIncomeAveraging = nullptr;
    std::array<QLineEdit*, 12> txtBuilding{};  // the RAZ window has 0-11, the California window 0-4
    std::array<QRadioButton*, 4> optTaxCreditValue{};
    QPushButton* cmdClearControls = nullptr;
    QPushButton* cmdHelpTaxCreditValue = nullptr;
    QPushButton* cmdSetAsideHelp = nullptr;
    QPushButton* cmdVerifyFormat = nullptr;
    QPushButton* cmdFormatHelp = nullptr;
    std::array<QPushButton*, 2> cmdOKCancel{};  // [0] OK (Enter), [1] Cancel (Esc)
    QPlainTextEdit* txtHelp = nullptr;

    // ---- form state --------------------------------------------------------------------------------
    bool mLettersFound = false;
    QString mBINStatus;  // "X" when a badly formatted BIN is kept, else empty
    bool mOKPressed = false;
    bool mHUDDataMissing = false;

protected:
    BuildingForm(QWidget* parent, const QString& module);

    const QString& moduleName() const { return module_; }

    // ---- what each window adds ----------------------------------------------------------------------
    // Shows the message for an empty BIN box.
    virtual void askForBIN() = 0;
    // The fields OK writes besides BldgNumber, the address boxes, BINFormatStatus and
    // TaxCreditValue; false (after a message) when one of them cannot be stored.
    virtual bool addOwnFields(buildingstore::Fields& fields) = 0;
    // A Hawaii bond or housing-trust-fund property: no BIN question and no building data check.
    virtual bool isBondProperty() const { return false; }
    // The RAZ window's check records a failed state code in mBINStatus, and leaves the colour of
    // a bond property's box alone on that failure.
    virtual bool isHUDForm() const { return false; }
    // The buttons that the shown format help disables.
    virtual QList<QPushButton*> buttonsLockedByHelp() const;
    // The help box's size in pixels.
    virtual QSize helpSize() const = 0;

    virtual void txtBuilding_Change(int index) = 0;
    virtual void txtBuilding_GotFocus(int index);
    virtual void txtBuilding_LostFocus(int /*index*/) {}
    // False when the key is to be discarded.
    virtual bool txtBuilding_KeyPress(int /*index*/, const QKeyEvent& /*key*/) { return true; }

    // ---- helpers for the windows ---------------------------------------------------------------------
    // Creates the shared controls (captions, names, signals); the windows lay them out.
    void createSharedControls(const QString& verifyCaption, const QString& helpText);
    // A text box of the txtBuilding array with its limits.
    QLineEdit* createTextBox(int index, QWidget* parent, int maxLength);
    // The frame of the four tax-credit options with its "X" and "?" buttons.
    QGroupBox* createTaxCreditFrame(QWidget* parent);
    // Reads the stored building gBldgNumber of gPropNumber (editing). Nothing, after a message,
    // when it is gone or cannot be read; the window is then not shown.
    std::optional<buildingstore::Fields> loadStoredBuilding();
    void refuseLoading() { loaded_ = false; }

    void setTaxCreditValue(const db::Value& code);
    db::Value taxCreditValue() const;
    static void colourBox(QLineEdit* box, const QColor& colour);
    static QColor boxColour(const QLineEdit* box);
    // A box coloured by whether it holds text: `empty` when empty, the window colour otherwise.
    static void colourByText(QLineEdit* box, const QColor& empty);
    static bool isDiscardedKey(const QKeyEvent& key, bool digitsAndHyphenOnly);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    bool editing_ = false;  // a stored building was loaded

private:
    void createHelpBox(const QString& helpText);
    int boxIndex(const QObject* watched) const;
    bool saveOnOK();
    bool saveTheBuilding();
    buildingstore::SaveRequest saveRequest(buildingstore::Fields fields) const;
    void cancelEdit();
    void closingSteps(int result);
    void placeHelpBox();

    QString module_;
    bool loaded_ = true;
};
