// The member frame's procedures: filling it for the mode, checking the member, and storing it with
// its race and ethnicity rows.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/entrymessages.h"
#include "certification/frmUnitsCAAdd.h"
#include "certification/typedvalues.h"
#include "common/global_dates.h"
#include "common/global_filesaved.h"
#include "common/globals.h"
#include "common/membercodes.h"
#include "errortrap/modZizeVedi.h"
#include "platform/ui.h"

using namespace unitentry;

// Built from the current globals on every call, so a change to the mode or certification globals
// is seen at the next colouring without any refresh step.
bool frmUnitsCAAdd::hudHighlighting() const { return memberCheckContext().hudHighlighting(); }

// ---- filling the frame --------------------------------------------------------------------------------

void frmUnitsCAAdd::mSetupMember() {
    FS_TRAP("frmUnitsCAAdd", "Sub mSetupMember");
    // Stays true while the frame is filled; setEthnicityBox hands it to the ethnicity rules and
    // skips recolouring while it is set. The catch below swallows every exception, so the reset at
    // the end also runs after a caught failure.
    bMemberSetup = true;
    try {
        // The mode picks the path: "MemberNew" starts a blank member, "EventNew" starts a blank
        // head of household, and any other mode reads the stored member named by the globals.
        if (gUnitsCAAddMode == QLatin1String("MemberNew")) {
            setupNewMember(false);
        } else if (gUnitsCAAddMode == QLatin1String("EventNew")) {
            setupNewMember(true);
        } else {
            setupEditedMember();
        }
    } catch (...) {
        fsTrap.error();
        // A failure while the form is still loading closes it; a later failure leaves the form
        // open after fsTrap.error() runs.
        if (bFormLoading) {
            unloadAfterLoadError();
        }
    }
    bMemberSetup = false;
}

void frmUnitsCAAdd::setupNewMember(bool headOfHousehold) {
    // A new event's member is the head, so the relation combo and the unborn-child and caretaker
    // commands are hidden and the head-of-household label is shown in their place.
    if (headOfHousehold) {
        dboRelation->setEnabled(false);
        dboRelation->setVisible(false);
        txtHeadOfHousehold->setVisible(true);
        cmdUnbornChild->setVisible(false);
        cmdLiveInCaretaker->setVisible(false);
    }
    // Clearing emits textChanged when the box held text, which runs txtDOB_Change; the colouring
    // below then paints the empty fields light blue when HUD highlighting is on.
    txtDOB->clear();
    if (hudHighlighting()) {
        colourUnfilledMember();
    }
}

// Paints the HUD-requested member fields light blue in one pass: date of birth, the student group,
// the race and ethnicity frames with each of their boxes, and the disabled combo. The box arrays
// are walked from 1 to kBoxes inclusive.
void frmUnitsCAAdd::colourUnfilledMember() {
    const QColor blue = entryfields::hudRequestedColour();
    entryfields::setBackColour(txtDOB, blue);
    colourStudentGroup(blue);
    for (QWidget* group : std::initializer_list<QWidget*>{fraRace, fraEthnicity, dboDisabled}) {
        entryfields::setBackColour(group, blue);
    }
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        entryfields::setBackColour(chkRace[index], blue);
    }
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        entryfields::setBackColour(chkEthnicity[index], blue);
    }
}

void frmUnitsCAAdd::setupEditedMember() {
    // The stored member is found by the current certification together with the gMemberID and
    // gHUDMemberNumber globals; the same key later loads the race and ethnicity rows.
    const MemberKey key{currentCertificationKey(), gMemberID, gHUDMemberNumber};
    const std::optional<StoredMember> member = readMember(db_, key);
    // With no row for the key the user is told, the form unloads and the fields are left empty.
    if (!member) {
        const EntryMessage message = deletedMemberMessage();
        ui::msgBox(message.text, message.style, message.title);
        unloadAfterLoadError();
        return;
    }
    txtLastName->setText(member->lastName);
    txtFirstName->setText(member->firstName);
    txtMidName->setText(member->middleInitial);
    txtMemberID->setText(member->memberID);
    // A null stored date shows as an empty box rather than a formatted date.
    txtDOB->setText(member->dateOfBirth ? shownDate(*member->dateOfBirth) : QString());

    // Only a stored flag of exactly 1 counts as head; the head's relation combo is disabled and
    // left unselected, and the warning and change-head button appear in place of the two fill-in
    // commands.
    const bool head = gHeadOfHousehold == 1;
    dboRelation->setEnabled(!head);
    txtHeadOfHousehold->setVisible(head);
    txtHH_Warning->setVisible(head);
    cmdHHRelationChange->setVisible(head);
    cmdUnbornChild->setVisible(!head);
    cmdLiveInCaretaker->setVisible(!head);
    if (!head) {
        entryfields::selectCode(dboRelation, member->relationship);
    }
    const QString id = txtMemberID->text();
    // "NONE" counts as not filled, like an empty ID, so it turns light blue under HUD
    // highlighting; with highlighting off an unfilled box keeps whatever colour it had.
    if (!id.isEmpty() && id != QLatin1String("NONE")) {
        entryfields::setBackColour(txtMemberID, entryfields::windowColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(txtMemberID, entryfields::hudRequestedColour());
    }
    if (!txtDOB->text().isEmpty()) {
        entryfields::setBackColour(txtDOB, entryfields::windowColour());
    } else if (hudHighlighting()) {
        entryfields::setBackColour(txtDOB, entryfields::hudRequestedColour());
    }
    // A null value reads as 0. Stored 1 checks the first option and 2 the second, so 2 gives
    // optFTStudent[1]; 0 or any other number leaves both clear, and the group turns light blue
    // only under HUD highlighting.
    const long long student = member->fullTimeStudent.isNull() ? 0 : member->fullTimeStudent.toLongLong();
    if (student == 1 || student == 2) {
        optFTStudent[student == 1 ? 0 : 1]->setChecked(true);
    } else if (hudHighlighting()) {
        colourStudentGroup(entryfields::hudRequestedColour());
    }
    entryfields::selectCode(dboDisabled, member->disabled);
    // Still inside mSetupMember, so bMemberSetup is true while the race and ethnicity boxes are
    // loaded.
    loadRaceAndEthnicity(key);
}

// The boxes show the stored codes. Races are checked one by one in code order, so their rules
// apply between them; ethnicities show as stored.
void frmUnitsCAAdd::loadRaceAndEthnicity(const MemberKey& member) {
    // Every box is cleared first so the race rules start from an empty set before the stored codes
    // are replayed.
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        setRaceBox(index, false);
    }
    for (const QString& code : storedRaceCodes(db_, member)) {
        // A code whose raceBoxOf result is not positive is skipped and shows in no box.
        if (const int box = membercodes::raceBoxOf(code); box > 0) {
            setRaceBox(box, true);
        }
    }
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        setEthnicityBox(index, false);
    }
    // The stored ethnicity codes are turned into box states in one step by ethnicityBoxesOf, then
    // each box from 1 to kBoxes is set to its state.
    const EthnicityBoxes stored = ethnicityBoxesOf(storedEthnicityCodes(db_, member));
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        setEthnicityBox(index, stored.at(index));
    }
    // The no-race and no-ethnicity flags record the state as loaded, read from the rule objects
    // rather than from the check boxes.
    bNoRaceChecked = !races_.anyChecked();
    bNoEthnicityChecked = !ethnicities_.anyChecked();
    colourRaceGroup();
    // Passing false leaves an empty ethnicity group uncoloured unless HUD highlighting is on, as
    // for the race group.
    colourEthnicityGroup(false);
}

// Button face while a box is checked; light blue while none is and HUD-requested highlighting is
// on; otherwise the group keeps its colour.
void frmUnitsCAAdd::colourRaceGroup() {
    const bool any = races_.anyChecked();
    // With nothing checked and no HUD highlighting the frame and boxes keep their previous colour,
    // so unchecking the last race outside HUD mode does not repaint the group.
    if (!any && !hudHighlighting()) {
        return;
    }
    const QColor colour = any ? entryfields::buttonFaceColour() : entryfields::hudRequestedColour();
    entryfields::setBackColour(fraRace, colour);
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        entryfields::setBackColour(chkRace[index], colour);
    }
}

// As the race group; `always` colours an empty group light blue whatever the certification.
void frmUnitsCAAdd::colourEthnicityGroup(bool always) {
    const bool any = ethnicities_.anyChecked();
    // setEthnicityBox passes true once loading is over, so a user who unchecks the last ethnicity
    // sees the group turn light blue even for a non-HUD certification.
    if (!any && !always && !hudHighlighting()) {
        return;
    }
    const QColor colour = any ? entryfields::buttonFaceColour() : entryfields::hudRequestedColour();
    entryfields::setBackColour(fraEthnicity, colour);
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        entryfields::setBackColour(chkEthnicity[index], colour);
    }
}

// ---- the check ------------------------------------------------------------------------------------------

MemberCheckContext frmUnitsCAAdd::memberCheckContext() const {
    // Snapshot of six globals in the order MemberCheckContext takes them, built anew at each call
    // so it follows any change to them.
    return MemberCheckContext{gUnitsCAAddMode, gHeadOfHousehold, gCarryMembers, gHawaiiBondRHTF, gIsHUDEvent, gCAMode};
}

MemberChecked frmUnitsCAAdd::memberChecked() const {
    // Collects the raw on-screen values for the check, including move-in date, LIHTC certification
    // date and household size; a student choice counts when either option is checked, and
    // selfCertification is true only for event type "SELF".
    MemberChecked e;
    e.lastName = txtLastName->text();
    e.firstName = txtFirstName->text();
    e.relationText = dboRelation->currentText();
    e.memberID = txtMemberID->text();
    e.dateOfBirth = txtDOB->text();
    e.fullTimeStudentChosen = optFTStudent[0]->isChecked() || optFTStudent[1]->isChecked();
    e.disabledText = dboDisabled->currentText();
    e.anyRace = races_.anyChecked();
    e.anyEthnicity = ethnicities_.anyChecked();
    e.moveInDate = txtMoveInDate->text();
    e.selfCertification = chosenEventType() == QLatin1String("SELF");
    e.lihtcCertDate = txtLihtcCertDate->text();
    e.householdSize = txtHHoldSizeAtCert->text();
    return e;
}

bool frmUnitsCAAdd::mVerifyMember() {
    FS_TRAP("frmUnitsCAAdd", "Function mVerifyMember");
    MemberChecked entries = memberChecked();
    // verifyMember may rewrite entries.memberID and is given bMemberVerified; the ID box is
    // written back only when the text differs, because setText fires textChanged and with it the
    // change mark.
    const MemberVerdict verdict = verifyMember(memberCheckContext(), entries, bMemberVerified);
    if (txtMemberID->text() != entries.memberID) {
        txtMemberID->setText(entries.memberID);
    }
    // The HUD-missing verdict is left in gBldgHighlighted, which memberEntry copies into
    // hudMissingData; it is set even when the member is refused.
    gBldgHighlighted = verdict.hudMissing;
    if (!verdict.accepted) {
        // Focus goes to the field the verdict names; MemberField::None leaves focus where it is.
        focusMemberField(verdict.focus);
    }
    return verdict.accepted;
}

void frmUnitsCAAdd::focusMemberField(MemberField field) {
    switch (field) {
        case MemberField::LastName:
            txtLastName->setFocus();
            break;
        case MemberField::FirstName:
            txtFirstName->setFocus();
            break;
        case MemberField::Relation:
            dboRelation->setFocus();
            break;
        case MemberField::MemberID:
            txtMemberID->setFocus();
            break;
        case MemberField::None:
            break;
    }
}

// The member check once per showing (or again after the user declined), and a date of birth the
// file can keep. The HUD-missing mark follows the entries as they stand.
bool frmUnitsCAAdd::memberReadyToSave() {
    if (!bMemberVerified) {
        if (!mVerifyMember()) {
            return false;
        }
    } else {
        const MemberCheckContext context = memberCheckContext();
        // Already verified: the check is not repeated, but the HUD-missing mark is recomputed from
        // the current entries, and is false whenever HUD highlighting is off.
        gBldgHighlighted = context.hudHighlighting() && hudRequestedMissing(context, memberChecked());
    }
    // The date of birth is tested on every save, verified or not; only a NotADate result refuses,
    // and focus returns to the box.
    if (checkTypedDate(txtDOB->text()).check == DateCheck::NotADate) {
        ui::msgBox(QStringLiteral("Please enter a valid DATE OF BIRTH."), ui::vbOKOnly | ui::vbExclamation,
                   QStringLiteral("Invalid Entry"));
        txtDOB->setFocus();
        return false;
    }
    return true;
}

// ---- the save --------------------------------------------------------------------------------------------

MemberEntry frmUnitsCAAdd::memberEntry() const {
    // Reads the frame into the record to be stored; fields not assigned here keep the MemberEntry
    // defaults.
    MemberEntry m;
    m.memberID = txtMemberID->text();
    m.headOfHousehold = gHeadOfHousehold;
    m.lastName = txtLastName->text();
    m.firstName = txtFirstName->text();
    m.middleInitial = txtMidName->text();
    // A date that parseTypedDate cannot read leaves dateOfBirth unset rather than failing the
    // save.
    if (const std::optional<QDate> born = parseTypedDate(txtDOB->text())) {
        m.dateOfBirth = *born;
    }
    // The relationship is chosen in order: head code for the head, else the combo's code, then the
    // unborn-child flag, then the live-in aide flag, so with both flags set the aide code wins.
    m.relationship = m.isHead() ? membercodes::kRelationHead : entryfields::comboCode(dboRelation);
    const bool filledIn = bAddUnbornChild || bAddLiveInAide;
    // After a fill-in command the disabled code is derived from the combo's shown text through
    // disabledCodeOfDisplay instead of from the item's code.
    m.disabled =
        filledIn ? membercodes::disabledCodeOfDisplay(dboDisabled->currentText()) : entryfields::comboCode(dboDisabled);
    if (bAddUnbornChild) {
        m.relationship = membercodes::kRelationUnbornChild;
    }
    if (bAddLiveInAide) {
        m.relationship = membercodes::kRelationLiveInAide;
    }
    // First option stores 1, second stores 2, matching how setupEditedMember reads them back; with
    // neither checked fullTimeStudent is not assigned.
    if (optFTStudent[0]->isChecked()) {
        m.fullTimeStudent = 1;
    } else if (optFTStudent[1]->isChecked()) {
        m.fullTimeStudent = 2;
    }
    // Carries the HUD-missing mark computed by memberReadyToSave just before the save.
    m.hudMissingData = gBldgHighlighted;
    // Box states are copied by index 1 to kBoxes, the same numbering the check boxes use.
    for (int index = 1; index <= RaceBoxRules::kBoxes; ++index) {
        m.races.at(index) = races_.checked(index);
    }
    for (int index = 1; index <= EthnicityBoxRules::kBoxes; ++index) {
        m.ethnicities.at(index) = ethnicities_.checked(index);
    }
    return m;
}

// Writes the member (inside the caller's transaction) and answers its key.
MemberKey frmUnitsCAAdd::storeMember(const CertificationKey& certification, const QString& sMode) {
    const MemberEntry entry = memberEntry();
    // The ID is kept in sMemberID so takeStoredMember can publish it after the commit.
    sMemberID = entry.memberID;
    // Only mode "Edit" rewrites the existing row under the globals' key; every other mode adds a
    // new member and returns the key addMember answers.
    if (sMode == QLatin1String("Edit")) {
        return rewriteMember(db_, MemberKey{certification, gMemberID, gHUDMemberNumber}, entry);
    }
    return addMember(db_, certification, entry);
}

void frmUnitsCAAdd::takeStoredMember(const MemberKey& stored) {
    // The globals change only after a committed save, so a refused or failed save leaves them
    // naming the previous member; the HUD member number comes from the returned key, which for a
    // new member is the one addMember gave.
    gHUDMemberNumber = stored.hudMemberNumber;
    gMemberID = sMemberID;
    gMemberFirstName = txtFirstName->text();
    gMemberLastName = txtLastName->text();
    gMemberMiddleInitial = txtMidName->text();
}

bool frmUnitsCAAdd::mSaveMember(const QString& sMode) {
    FS_TRAP("frmUnitsCAAdd", "Sub mSaveMember");
    // Cleared at entry; set when the member is not ready or when an exception other than AppError
    // arrives.
    bSaveFailed = false;
    try {
        if (!memberReadyToSave()) {
            bSaveFailed = true;
            return false;
        }
        // The member write and the file-saved date share one transaction and are committed
        // together; takeStoredMember runs only after the commit.
        db::Transaction tx(db_);
        const MemberKey stored = storeMember(currentCertificationKey(), sMode);
        gUpdateFileSavedDate();
        tx.commit();
        takeStoredMember(stored);
        return true;
    } catch (const AppError& e) {
        // An AppError is handed to reportSaveError with this procedure's name; every path through
        // a catch returns false.
        reportSaveError(e, QStringLiteral("mSaveMember"), fsTrap);
    } catch (...) {
        fsTrap.error();
        bSaveFailed = true;
    }
    return false;
}
