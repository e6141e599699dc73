// The certification frame: its type list, date boxes and self-certification fields, and the save
// of a new certification with, for a new household, its head of household.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "certification/certificationsave.h"
#include "certification/entryfields_qt.h"
#include "certification/entrymessages.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/typedvalues.h"
#include "common/global_dates.h"
#include "common/global_filesaved.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

using namespace unitentry;

namespace {

const QString kInvalidEntry = QStringLiteral("Invalid Entry");

// Keys a date box lets through: digits, '-', '/' and backspace. So "01-15-2024" or "1/15/2024" can
// be typed, but letters and spaces are dropped before they reach the box.
bool dateKey(int code) {
    return entryfields::isDigitKey(code) || code == '-' || code == '/' || code == entryfields::kBackspace;
}

// Shows the warning and then puts the focus back in the box at fault, so the user is left where
// the correction is needed.
void refuse(const QString& text, const QString& title, QWidget* focus) {
    ui::msgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
    focus->setFocus();
}

}  // namespace

// Dereferences the event frame's widgets, so it must run after buildEventFrame has created them;
// buildControls calls it after every frame is built.
void frmUnitsCAAdd::connectEventFrame() {
    // currentIndexChanged also fires when the index is set from code, so filling or resetting the
    // combo reruns the self-certification switch and the colour.
    connect(dboEventType, &QComboBox::currentIndexChanged, this, [this] { dboEventType_CloseUp(); });
    connect(txtEventDate, &QLineEdit::textChanged, this, [this] { txtEventDate_Change(); });
    connect(txtMoveInDate, &QLineEdit::textChanged, this, [this] { txtMoveInDate_Change(); });
    connect(txtLihtcCertDate, &QLineEdit::textChanged, this, [this] { txtLihtcCertDate_Change(); });
    connect(txtHHoldSizeAtCert, &QLineEdit::textChanged, this, [this] { txtHHoldSizeAtCert_Change(); });
    // Gaining focus selects the whole text so typing replaces it. Losing focus reformats the date.
    entryfields::onFocus(
        txtEventDate, [this] { gSelText(txtEventDate); }, [this] { txtEventDate_LostFocus(); });
    entryfields::onFocus(
        txtMoveInDate, [this] { gSelText(txtMoveInDate); }, [this] { txtMoveInDate_LostFocus(); });
    entryfields::onFocus(
        txtLihtcCertDate, [this] { gSelText(txtLihtcCertDate); }, [this] { txtLihtcCertDate_LostFocus(); });
    // The household size has no lost-focus handler: it is checked only at save, by
    // lihtcEntriesValid.
    entryfields::onFocus(txtHHoldSizeAtCert, [this] { gSelText(txtHHoldSizeAtCert); });
    for (QLineEdit* box : {txtEventDate, txtMoveInDate}) {
        entryfields::filterKeys(box, [](int code) { return dateKey(code) || entryfields::isClipboardKey(code); });
    }
    entryfields::filterKeys(txtLihtcCertDate, dateKey);
    entryfields::filterKeys(txtHHoldSizeAtCert,
                            [](int code) { return entryfields::isDigitKey(code) || code == entryfields::kBackspace; });
}

QString frmUnitsCAAdd::chosenEventType() const { return entryfields::comboCode(dboEventType); }

// Type and colour are both derived from the current selection. Only the self-certification type
// enables the LIHTC fields, and an empty caption marks the combo as required.
void frmUnitsCAAdd::dboEventType_CloseUp() {
    FS_TRAP("frmUnitsCAAdd", "Sub dboEventType_CloseUp");
    try {
        setSelfCertificationFields(chosenEventType() == kSelfCertification);
        entryfields::setBackColour(dboEventType, dboEventType->currentText().isEmpty() ? entryfields::requiredColour()
                                                                                       : entryfields::windowColour());
    } catch (...) {
        fsTrap.error();
    }
}

// Enabling paints the labels as live text. When both carry flags are set, it refills the boxes
// from the carried globals. Under a HUD event it marks each empty box as requested. Disabling
// clears both boxes, so values typed for a self-certification are lost when the type changes away
// from it.
void frmUnitsCAAdd::setSelfCertificationFields(bool self) {
    for (QWidget* field : std::initializer_list<QWidget*>{fraLIHTCCertDates, txtLihtcCertDate, txtHHoldSizeAtCert}) {
        field->setEnabled(self);
    }
    if (self) {
        for (QLabel* label : lblTHIF) {
            entryfields::setForeColour(label, entryfields::buttonTextColour());
        }
        if (gCarryMembers && gCarryForward) {
            txtLihtcCertDate->setText(gLihtcCertDate.toString());
            txtHHoldSizeAtCert->setText(gHHoldSizeAtCert.toString());
        }
        if (gIsHUDEvent) {
            for (QLineEdit* box : {txtLihtcCertDate, txtHHoldSizeAtCert}) {
                entryfields::setBackColour(
                    box, box->text().isEmpty() ? entryfields::hudRequestedColour() : entryfields::windowColour());
            }
        }
        // The return keeps the enabled case from reaching the clearing below.
        return;
    }
    for (QLineEdit* box : {txtLihtcCertDate, txtHHoldSizeAtCert}) {
        // clear() fires the box's textChanged handler. Because the type is no longer
        // self-certification, that handler also paints it button-face.
        box->clear();
        entryfields::setBackColour(box, entryfields::buttonFaceColour());
    }
    for (QLabel* label : lblTHIF) {
        entryfields::setForeColour(label, entryfields::darkShadowColour());
    }
}

// Does nothing unless members are carried. The move-in date is then always carried, but the two
// LIHTC values only with gCarryForward as well.
void frmUnitsCAAdd::carryCertificationValues() {
    if (!gCarryMembers) {
        return;
    }
    txtMoveInDate->setText(gMoveInDate.toString());
    if (gCarryForward) {
        txtLihtcCertDate->setText(gLihtcCertDate.toString());
        txtHHoldSizeAtCert->setText(gHHoldSizeAtCert.toString());
    }
}

void frmUnitsCAAdd::txtEventDate_Change() {
    entryfields::setBackColour(
        txtEventDate, txtEventDate->text().isEmpty() ? entryfields::requiredColour() : entryfields::windowColour());
}

// Only text that parses as a date is rewritten in the form's date style. Text that does not parse
// stays as typed with no message; certificationEntriesValid refuses it at save. For the "Initial"
// and "Move In" captions, the move-in date is set to the effective date.
void frmUnitsCAAdd::txtEventDate_LostFocus() {
    const std::optional<QDate> date = parseTypedDate(txtEventDate->text());
    if (!date) {
        return;
    }
    txtEventDate->setText(shownDate(*date));
    const QString type = dboEventType->currentText();
    // Compares the shown caption, not the type code that chosenEventType returns.
    if (type == QLatin1String("Initial") || type == QLatin1String("Move In")) {
        txtMoveInDate->setText(txtEventDate->text());
    }
}

void frmUnitsCAAdd::txtMoveInDate_Change() {
    // An empty move-in box turns to the required colour only under HUD highlighting; otherwise it
    // keeps whatever colour it had.
    if (!txtMoveInDate->text().isEmpty()) {
        entryfields::setBackColour(txtMoveInDate, entryfields::windowColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(txtMoveInDate, entryfields::requiredColour());
    }
}

void frmUnitsCAAdd::txtMoveInDate_LostFocus() { txtMoveInDate->setText(reshownDate(txtMoveInDate->text())); }

// The type is checked first, so a disabled box stays button-face even when text is carried into
// it.
void frmUnitsCAAdd::txtLihtcCertDate_Change() {
    if (chosenEventType() != kSelfCertification) {
        entryfields::setBackColour(txtLihtcCertDate, entryfields::buttonFaceColour());
    } else if (!txtLihtcCertDate->text().isEmpty()) {
        entryfields::setBackColour(txtLihtcCertDate, entryfields::windowColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(txtLihtcCertDate, entryfields::hudRequestedColour());
    }
}

// An empty box is accepted, since the date is optional. A date that does not parse is refused at
// once, unlike the effective date, which waits for the save.
void frmUnitsCAAdd::txtLihtcCertDate_LostFocus() {
    const QString text = txtLihtcCertDate->text();
    if (text.isEmpty()) {
        return;
    }
    if (const std::optional<QDate> date = parseTypedDate(text)) {
        txtLihtcCertDate->setText(shownDate(*date));
        return;
    }
    refuse(QStringLiteral("Invalid LIHTC INCOME CERTIFICATION DATE"), kInvalidEntry, txtLihtcCertDate);
}

void frmUnitsCAAdd::txtHHoldSizeAtCert_Change() {
    if (chosenEventType() != kSelfCertification) {
        entryfields::setBackColour(txtHHoldSizeAtCert, entryfields::buttonFaceColour());
    } else if (!txtHHoldSizeAtCert->text().isEmpty()) {
        entryfields::setBackColour(txtHHoldSizeAtCert, entryfields::windowColour());
    } else if (hudHighlighting() && !gCAMode) {
        entryfields::setBackColour(txtHHoldSizeAtCert, entryfields::hudRequestedColour());
    }
}

// Only button 1 exists, and its caption holds the panel's state: "Date Help" opens and "Close
// Help" closes. Any other caption leaves everything unchanged.
void frmUnitsCAAdd::cmdDateHelp_Click(int index) {
    if (index != 1) {
        return;
    }
    const bool open = cmdDateHelp[1]->text() == QLatin1String("Date Help");
    if (!open && cmdDateHelp[1]->text() != QLatin1String("Close Help")) {
        return;
    }
    cmdDateHelp[1]->setText(open ? QStringLiteral("Close Help") : QStringLiteral("Date Help"));
    txtDateHelp->setVisible(open);
    // The help panel shares the event frame's grid cell, so raise() puts it on top of the frame.
    txtDateHelp->raise();
    // While the panel is open, OK, Cancel and both frames are disabled, so the panel must be
    // closed before the form can be saved or left.
    for (QWidget* control : std::initializer_list<QWidget*>{cmdOKCancel[0], cmdOKCancel[1], fraEvent, fraMember}) {
        control->setEnabled(!open);
    }
}

// ---- the save ---------------------------------------------------------------------------------------

// The type and the dates of the certification, each refused where it is wrong and otherwise shown
// as the form shows dates.
bool frmUnitsCAAdd::certificationEntriesValid() {
    if (dboEventType->currentText().isEmpty()) {
        refuse(QStringLiteral("Please enter a 'Certification Type'."), QStringLiteral("Missing Information"),
               dboEventType);
        return false;
    }
    const QString effective = QStringLiteral("Please enter a valid EFFECTIVE DATE");
    const QString moveIn = QStringLiteral("Please enter a valid MOVE-IN DATE");
    // The && means the move-in date is checked only after the effective date has passed. The
    // move-in date gets no missingText, so an empty move-in date is accepted.
    return checkDateBox(txtEventDate, QStringLiteral("Please enter the 'Effective Date'."), effective,
                        effective + QLatin1Char('.')) &&
           checkDateBox(txtMoveInDate, {}, moveIn, moveIn + QLatin1Char('.'));
}

// An empty box is refused when a `missingText` is given; a text that is no date, or a date before
// 1880, is refused with its text.
bool frmUnitsCAAdd::checkDateBox(QLineEdit* box, const QString& missingText, const QString& invalidText,
                                 const QString& tooEarlyText) {
    const TypedDate typed = checkTypedDate(box->text());
    switch (typed.check) {
        case DateCheck::Empty:
            if (!missingText.isEmpty()) {
                refuse(missingText, QStringLiteral("Missing Missing Information"), box);
            }
            // The return mirrors the message: an empty box passes exactly when no missingText was
            // given.
            return missingText.isEmpty();
        case DateCheck::NotADate:
            refuse(invalidText, kInvalidEntry, box);
            return false;
        case DateCheck::TooEarly:
            refuse(tooEarlyText, kInvalidEntry, box);
            return false;
        case DateCheck::Valid:
            // A valid date is rewritten in the form's style, so later reads of the box see the
            // formatted text.
            box->setText(shownDate(typed.date));
            return true;
    }
    // Reached only for a DateCheck value that no case covers.
    return false;
}

// Expects the effective date to have passed certificationEntriesValid already; the date is read
// again from the box.
bool frmUnitsCAAdd::certificationIsDuplicate() {
    const QDate effective = checkTypedDate(txtEventDate->text()).date;
    if (!certificationExists(db_, currentUnitKey(), chosenEventType(), effective)) {
        return false;
    }
    ui::msgBox(QStringLiteral("There is currently a '") + dboEventType->currentText() +
                   QStringLiteral("' certification for the date '") + txtEventDate->text() +
                   QStringLiteral("'. Please select a different date for the event or a differnt type of event."),
               ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Duplicate Certification"));
    txtEventDate->setFocus();
    // Clearing the flag makes the next save run mVerifyMember again.
    bMemberVerified = false;
    return true;
}

// A self-certification's carried or typed values must be what the file keeps: a date and a number.
bool frmUnitsCAAdd::lihtcEntriesValid() {
    if (chosenEventType() != kSelfCertification) {
        return true;
    }
    // Only text that is not a date is refused here. An empty date and a date before 1880 both
    // pass, and certificationEntry then stores whatever parseTypedDate accepts.
    if (checkTypedDate(txtLihtcCertDate->text()).check == DateCheck::NotADate) {
        refuse(QStringLiteral("Invalid LIHTC INCOME CERTIFICATION DATE"), kInvalidEntry, txtLihtcCertDate);
        return false;
    }
    const QString size = txtHHoldSizeAtCert->text();
    // An empty size passes. Otherwise every character must be a digit, so "3" passes and "3a" is
    // refused.
    if (!size.isEmpty() && !allDigits(size)) {
        refuse(QStringLiteral("Please enter a valid HOUSEHOLD SIZE AT LIHTC CERTIFICATION"), kInvalidEntry,
               txtHHoldSizeAtCert);
        return false;
    }
    return true;
}

CertificationEntry frmUnitsCAAdd::certificationEntry() const {
    CertificationEntry entry;
    entry.typeCode = chosenEventType();
    entry.effectiveDate = checkTypedDate(txtEventDate->text()).date;
    // The move-in date is stored only when it is valid; an empty or too-early move-in date leaves
    // the entry's field unset.
    if (const TypedDate moveIn = checkTypedDate(txtMoveInDate->text()); moveIn.check == DateCheck::Valid) {
        entry.moveInDate = moveIn.date;
    }
    if (const std::optional<QDate> lihtc = parseTypedDate(txtLihtcCertDate->text())) {
        entry.lihtcCertDate = *lihtc;
    }
    if (!txtHHoldSizeAtCert->text().isEmpty()) {
        // The text is already all digits from lihtcEntriesValid, so toInt is given only digits.
        // The box's two-character limit keeps the value at 99 or below.
        entry.householdSize = txtHHoldSizeAtCert->text().toInt();
    }
    // A new certification takes its head of household from the name boxes, e.g. "Smith" and "Ann"
    // give "Smith, Ann". Otherwise the carried head of household is used.
    entry.headOfHousehold =
        gNewCertification ? txtLastName->text() + QStringLiteral(", ") + txtFirstName->text() : gCarryHeadHousehold;
    entry.setAsideElection = gMinSetAsideElection;
    entry.caMode = gCAMode;
    entry.hawaiiBondRHTF = gHawaiiBondRHTF;
    return entry;
}

void frmUnitsCAAdd::mSaveEvent() {
    FS_TRAP("frmUnitsCAAdd", "Sub mSaveEvent");
    // Set before any check, so every early return and every caught exception leaves the save
    // marked as failed; it is cleared only after storeCertification returns.
    bSaveFailed = true;
    try {
        const QString dateOfBirth = QStringLiteral("Please enter a valid DATE OF BIRTH.");
        // The date of birth gets no missingText, so an empty date of birth passes.
        if (!certificationEntriesValid() || !checkDateBox(txtDOB, {}, dateOfBirth, dateOfBirth)) {
            return;
        }
        if (!bMemberVerified && !mVerifyMember()) {
            return;
        }
        if (certificationIsDuplicate() || (gNewCertification && !mVerifyMember()) || !lihtcEntriesValid()) {
            return;
        }
        if (gNewCertification && !memberReadyToSave()) {
            return;
        }
        storeCertification(certificationEntry());
        bSaveFailed = false;
    } catch (const AppError& e) {
        // An overflow shows a message built with the support phone number from the settings, then
        // closes the form as rejected instead of reporting the error.
        if (e.number == err::Overflow) {
            const EntryMessage message =
                overflowMessage(readSetting(QStringLiteral("Support"), QStringLiteral("Phone")));
            ui::msgBox(message.text, message.style, message.title);
            unload(QDialog::Rejected);
            return;
        }
        reportSaveError(e, QStringLiteral("mSaveEvent"), fsTrap);
    } catch (...) {
        fsTrap.error();
    }
}

// The certification and, for a new household, its head of household, in one transaction.
void frmUnitsCAAdd::storeCertification(const CertificationEntry& entry) {
    // Both rows and the file-saved date are written under one transaction. commit is reached only
    // if every step before it returns without throwing.
    db::Transaction tx(db_);
    const CertificationKey certification = addCertification(db_, currentUnitKey(), entry);
    MemberKey head;
    if (gNewCertification) {
        head = storeMember(certification, QStringLiteral("New"));
    }
    gUpdateFileSavedDate();
    tx.commit();

    // The carried globals are set from the boxes only after the commit. carryCertificationValues
    // and setSelfCertificationFields read them back into the next certification.
    gMoveInDate = txtMoveInDate->text();
    gLihtcCertDate = txtLihtcCertDate->text();
    gHHoldSizeAtCert = txtHHoldSizeAtCert->text();
    gEventDate = db::Value(certification.eventDate);
    gEventType = certification.eventType;
    gEventNumber = certification.eventNumber;
    if (gNewCertification) {
        // The head of household is taken from the stored member only after the commit.
        takeStoredMember(head);
    }
    gCarryForward2 = false;
}
