// Showing the selected certification: the program's current certification, the controls bound to
// its UnitEvents row, its LIHTC status and rent-assistance total, its members renumbered and
// listed; and reading back what the controls hold for the checks and the save.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "certification/entryfields_qt.h"
#include "certification/frmUnitsCAEvent.h"
#include "certification/householdrows.h"
#include "certification/markershape_qt.h"
#include "certification/optiongroups_qt.h"
#include "certification/ticlist.h"
#include "common/global_dates.h"
#include "common/global_filesaved.h"
#include "common/globals.h"
#include "errortrap/modZizeVedi.h"
#include "platform/datagrid_qt.h"
#include "platform/formbuild_qt.h"
#include "platform/ui.h"

namespace {

// Pairs a pointer to one of the form's text boxes with the UnitEvents column it shows.
// bindCertification walks kBoundTexts and resolves each pointer against this form, so a new bound
// box needs only one entry in that table.
struct BoundText {
    QLineEdit* frmUnitsCAEvent::*box;
    const char* field;
};

// Text boxes bound to a field of the certification's UnitEvents row.
const BoundText kBoundTexts[] = {
    {&frmUnitsCAEvent::txtHHoldSizeAtCert, "HouseholdSizeAtMostRecentIncomeCertification"},
    {&frmUnitsCAEvent::txtNumOccs, "NumOccupants"},
    {&frmUnitsCAEvent::txtTotalIncome, "AnnualIncome"},
    {&frmUnitsCAEvent::txtIncomeLimit, "FederalMaxEligibleIncome"},
    {&frmUnitsCAEvent::txtIncomeAtMoveIn, "HouseholdIncomeAtMostRecentQualificationDate"},
    {&frmUnitsCAEvent::txtHHSizeAtMoveIn, "HouseholdSizeAtMostRecentQualificationDate"},
    {&frmUnitsCAEvent::txtRent, "TenantRent"},
    {&frmUnitsCAEvent::txtUtility, "UtilityAllowance"},
    {&frmUnitsCAEvent::txtNonOptional, "NonOptionalCharges"},
    {&frmUnitsCAEvent::txtGrossRent, "GrossRent"},
    {&frmUnitsCAEvent::txtRentLimit, "FederalMaxEligibleLIHTCRent"},
    {&frmUnitsCAEvent::txtFedRentAssist, "FederalRentAssistanceAmount"},
    {&frmUnitsCAEvent::txtOtherNonFedRentAssist, "OtherNonFederalRentAssistance"},
    {&frmUnitsCAEvent::txtRentTotalAssistance, "TotalMonthlyRentAssistance"},
    {&frmUnitsCAEvent::txtSourceOfFedRentAssist, "SourcesOfFederalRentAssistance"},
};

// Boxes shown as dates and as amounts.
const std::array<QLineEdit * frmUnitsCAEvent::*, 3> kDateBoxes{
    &frmUnitsCAEvent::txtEventDate, &frmUnitsCAEvent::txtMoveInDate, &frmUnitsCAEvent::txtLihtcCertDate};
// The array size must equal the number of entries. formatBoundFields passes each box's text
// through tic::shownAmount. Several of these boxes are also in kBoundTexts, so they are filled
// first and formatted afterwards.
const std::array<QLineEdit * frmUnitsCAEvent::*, 11> kAmountBoxes{&frmUnitsCAEvent::txtTotalIncome,
                                                                  &frmUnitsCAEvent::txtIncomeLimit,
                                                                  &frmUnitsCAEvent::txtIncomeAtMoveIn,
                                                                  &frmUnitsCAEvent::txtRent,
                                                                  &frmUnitsCAEvent::txtUtility,
                                                                  &frmUnitsCAEvent::txtGrossRent,
                                                                  &frmUnitsCAEvent::txtNonOptional,
                                                                  &frmUnitsCAEvent::txtRentLimit,
                                                                  &frmUnitsCAEvent::txtFedRentAssist,
                                                                  &frmUnitsCAEvent::txtOtherNonFedRentAssist,
                                                                  &frmUnitsCAEvent::txtRentTotalAssistance};

// Null gives empty text, which clears the combo's shown value. A whole number is written through
// long long, so 60.0 shows as "60" and a large whole value never takes an exponent form. A
// fraction such as 50.5 uses QString::number's default format.
QString percentText(const db::Value& value) {
    if (value.isNull()) {
        return {};
    }
    const double number = value.toDouble();
    return number == static_cast<long long>(number) ? QString::number(static_cast<long long>(number))
                                                    : QString::number(number);
}

}  // namespace

// The key combines the current unit's key with the event globals that mRowColChange_Event copies
// from the selected row. It therefore refers to the certification only after that handler has run
// for the row.
unitentry::CertificationKey frmUnitsCAEvent::currentKey() const {
    return unitentry::CertificationKey{unitentry::currentUnitKey(), gEventDate.toDate(), gEventType, gEventNumber};
}

// Runs when the certification row changes. It loads the event globals, fills and formats the
// controls, sets the self-certification layout and colours, renumbers and lists the members, and
// hands over to the member handler. With no certification rows it returns before touching any
// global or control.
void frmUnitsCAEvent::mRowColChange_Event() {
    FS_TRAP("frmUnitsCAEvent", "Sub mRowColChange_Event");
    try {
        if (datUnitEvents.isEmpty()) {
            return;
        }
        // Member grid drawing is paused for the whole refresh. It is turned back on at the end and
        // again in the catch, so an error never leaves the grid frozen.
        grdMembers->setRedraw(false);
        // The globals are set before anything else because currentKey, and through it the
        // renumbering and member list, are built from them.
        gEventDate = datUnitEvents.field(QStringLiteral("EventDate"));
        gEventType = datUnitEvents.field(QStringLiteral("EventType")).toString();
        gEventNumber = static_cast<short>(datUnitEvents.field(QStringLiteral("EventNumber")).toInt());
        // A non-null UpgradedFrom marks an upgraded certification. countOccupants then leaves the
        // typed occupancy alone.
        gEventUpgraded = !datUnitEvents.field(QStringLiteral("UpgradedFrom")).isNull();
        if (!gEditingEvent) {
            // While a certification is open for entry its controls hold the user's entries.
            bindCertification();
            showLIHTCStatus();
        }
        // Formatting runs even while a certification is open for entry, so typed dates and amounts
        // are reshown in the stored display form.
        formatBoundFields();
        showRentAssistanceTotal();
        // Self-certification is chosen from the events grid's type code column, not from the type
        // box, whose text may be mid-edit.
        mSelfCert(grdUnitEvents->columnValue(tic::colTypeCode).toString() == QLatin1String("SELF")
                      ? QStringLiteral("ON")
                      : QStringLiteral("OFF"));
        // Button states and background colours are reset only when no entry is in progress, so an
        // open entry keeps its highlighting.
        if (!gEditingEvent) {
            mSetControls_Event(QStringLiteral("Save"));
            mSetControlsIncStuOthrPrgm();
            gCAMode ? mSetBackColor_CA() : mSetBackColor();
            gCAMode ? mSetBackColorHUDBar_Data_CA() : mSetBackColorHUDBar_Data();
        }
        lblMissingHudMemberData->setVisible(false);
        // The missing-member-data notice is hidden and the first HUD bar shape is reset to the
        // button face colour before the members are reloaded.
        shpHUDBar[0]->setFillColor(entryfields::buttonFaceColour());
        renumberAndListMembers();
        // The remembered member name has already been used by renumberAndListMembers to reselect
        // the member, so it is cleared before the member handler runs.
        gMemberFirstName.clear();
        gMemberLastName.clear();
        gMemberMiddleInitial.clear();
        gCAMode ? mRowColChange_Member_CA() : mRowColChange_Member();
        grdMembers->setRedraw(true);
        // Marks the events grid's current bookmark row as selected again after the refresh.
        grdUnitEvents->addSelectedRow(grdUnitEvents->bookmark());
        applyState();
    } catch (...) {
        grdMembers->setRedraw(true);
        fsTrap.error();
    }
}

// The controls bound to the certification's row show its stored values.
void frmUnitsCAEvent::bindCertification() {
    // If the stored type code is not among the box's items, the box is set to no selection rather
    // than keeping the previous certification's type.
    if (!entryfields::selectCode(dboEventType, datUnitEvents.field(QStringLiteral("EventType")).toString())) {
        dboEventType->setCurrentIndex(-1);
    }
    txtEventDate->setText(tic::shownDate(datUnitEvents.field(QStringLiteral("EventDate")).toDate()));
    txtMoveInDate->setText(tic::shownDate(datUnitEvents.field(QStringLiteral("LihtcQualificationDate")).toDate()));
    txtLihtcCertDate->setText(
        tic::shownDate(datUnitEvents.field(QStringLiteral("EffectiveDateofMostRecentIncomeCertification")).toDate()));
    // Each bound box receives its column's raw text. Amounts are formatted later by
    // formatBoundFields.
    for (const BoundText& bound : kBoundTexts) {
        (this->*bound.box)->setText(datUnitEvents.field(QLatin1String(bound.field)).toString());
    }
    cboFedIncomeSkew->setCurrentText(
        percentText(datUnitEvents.field(QStringLiteral("MostRestrictiveIncomeDesignation"))));
    cboFedRentSkew->setCurrentText(percentText(datUnitEvents.field(QStringLiteral("MostRestrictiveRentDesignation"))));
    cboFederalIncomeDesignation->setCurrentText(
        percentText(datUnitEvents.field(QStringLiteral("FederalIncomeDesignation"))));
    // Index 0 holds the HI_Bond flag and index 1 holds the HI_RHTF flag. paintTaxCreditFields
    // reads them by the same indexes.
    chkHI_BondRHTF[0]->setChecked(datUnitEvents.field(QStringLiteral("HI_Bond")).toBool());
    chkHI_BondRHTF[1]->setChecked(datUnitEvents.field(QStringLiteral("HI_RHTF")).toBool());
}

// Dates as mm-dd-yyyy, amounts with thousands separators and two decimals.
void frmUnitsCAEvent::formatBoundFields() {
    // A date box is rewritten only when its text parses as a date, so unparseable typed text stays
    // as the user typed it.
    for (QLineEdit* frmUnitsCAEvent::*box : kDateBoxes) {
        QLineEdit* field = this->*box;
        if (const std::optional<QDate> date = parseTypedDate(field->text())) {
            field->setText(tic::shownDate(*date));
        }
    }
    for (QLineEdit* frmUnitsCAEvent::*box : kAmountBoxes) {
        (this->*box)->setText(tic::shownAmount((this->*box)->text()));
    }
    // lbl140 is formatted as an amount as well, because type140Test fills it with the limit text.
    lbl140->setText(tic::shownAmount(lbl140->text()));
}

void frmUnitsCAEvent::reformatShownCertification() { formatBoundFields(); }

// The stored LIHTC status.
void frmUnitsCAEvent::showLIHTCStatus() {
    // The comparison ignores case, so "mkt" chooses option 1. A type matching none of LI, MKT or
    // EMP leaves tic::kNone, which clears the option group.
    const QString unitType = datUnitEvents.field(QStringLiteral("UnitType")).toString();
    const std::array<QString, 3> codes{QStringLiteral("LI"), QStringLiteral("MKT"), QStringLiteral("EMP")};
    int chosen = tic::kNone;
    for (int i = 0; i < 3; ++i) {
        if (unitType.compare(codes[i], Qt::CaseInsensitive) == 0) {
            chosen = i;
        }
    }
    optiongroup::choose(optUnitType, chosen);
}

// Both boxes empty gives "0.00". Otherwise a box whose text gives no amount counts as 0. For
// example, 150 and 50.25 total 200.25, which is written as "200.25" and passed through
// shownAmount.
void frmUnitsCAEvent::showRentAssistanceTotal() {
    const QString federal = txtFedRentAssist->text();
    const QString other = txtOtherNonFedRentAssist->text();
    if (federal.isEmpty() && other.isEmpty()) {
        txtRentTotalAssistance->setText(QStringLiteral("0.00"));
        return;
    }
    const double total = tic::amountValue(federal).value_or(0) + tic::amountValue(other).value_or(0);
    txtRentTotalAssistance->setText(tic::shownAmount(QString::number(total, 'f', 2)));
}

// The members are numbered afresh (head of household first), listed by their numbers, and the
// member last worked on is selected again.
void frmUnitsCAEvent::renumberAndListMembers() {
    // Renumbering writes to the database first, and the file's saved date is updated only when
    // some number changed. The list is then rebuilt from the same key, so it shows the new
    // numbers.
    const unitentry::CertificationKey key = currentKey();
    if (tic::renumberMembers(dbReport, key)) {
        gUpdateFileSavedDate();
    }
    datMembers.setRecordSource(tic::memberList(key));
    datMembers.refresh();
    selectMemberByName();
}

// Selects the first member whose last, first and middle names all match the remembered ones
// exactly, case included, and takes that member's HUD number. With no match the bookmark and
// gHUDMemberNumber stay as they were. In either case the selection is cleared and only the
// bookmark row is marked. With no members, nothing is touched.
void frmUnitsCAEvent::selectMemberByName() {
    if (datMembers.isEmpty()) {
        return;
    }
    for (int row = 0; row < datMembers.rowCount(); ++row) {
        if (datMembers.value(row, QStringLiteral("LastName")).toString() == gMemberLastName &&
            datMembers.value(row, QStringLiteral("FirstName")).toString() == gMemberFirstName &&
            datMembers.value(row, QStringLiteral("MiddleInitial")).toString() == gMemberMiddleInitial) {
            grdMembers->setBookmark(row);
            gHUDMemberNumber = static_cast<short>(datMembers.value(row, QStringLiteral("HUD_MemberNumber")).toInt());
            break;
        }
    }
    grdMembers->clearSelectedRows();
    grdMembers->addSelectedRow(grdMembers->bookmark());
}

// Members other than live-in caretakers; the count is the certification's occupancy unless it
// came from an upgraded file, whose typed count stands.
void frmUnitsCAEvent::countOccupants() {
    // The counted occupancy is always kept in vNumOccupants, but the box is overwritten only for a
    // certification that was not upgraded.
    vNumOccupants = tic::countOccupants(dbReport, currentKey());
    if (!gEventUpgraded) {
        txtNumOccs->setText(vNumOccupants.toString());
    }
}

// Copies what the controls show, as raw text and option indexes, without parsing. The federal
// income designation also records whether it is visible relative to the form, and the three
// program income statuses come from member variables, not from controls.
tic::CertificationEntries frmUnitsCAEvent::certificationEntries() const {
    tic::CertificationEntries e;
    e.typeText = dboEventType->currentText();
    e.typeCode = entryfields::comboCode(dboEventType);
    e.eventDate = txtEventDate->text();
    e.moveInDate = txtMoveInDate->text();
    e.lihtcCertDate = txtLihtcCertDate->text();
    e.hholdSizeAtCert = txtHHoldSizeAtCert->text();
    e.numOccupants = txtNumOccs->text();
    e.memberRows = grdMembers->rows();
    e.totalIncome = txtTotalIncome->text();
    e.incomeLimit = txtIncomeLimit->text();
    e.incomeAtMoveIn = txtIncomeAtMoveIn->text();
    e.hhSizeAtMoveIn = txtHHSizeAtMoveIn->text();
    e.federalIncomeDesignation = cboFederalIncomeDesignation->currentText();
    e.federalIncomeDesignationVisible = cboFederalIncomeDesignation->isVisibleTo(this);
    e.fedIncomeSkew = cboFedIncomeSkew->currentText();
    e.exceeds140 = optiongroup::chosen(opt140);
    e.rent = txtRent->text();
    e.utility = txtUtility->text();
    e.nonOptional = txtNonOptional->text();
    e.grossRent = txtGrossRent->text();
    e.rentLimit = txtRentLimit->text();
    e.fedRentSkew = cboFedRentSkew->currentText();
    e.fedRentAssist = txtFedRentAssist->text();
    e.otherNonFedRentAssist = txtOtherNonFedRentAssist->text();
    e.rentTotalAssistance = txtRentTotalAssistance->text();
    e.sourceOfFedRentAssist = txtSourceOfFedRentAssist->text();
    e.sourceDescription = txtSourceOfFedRentAssistDescription->text();
    e.rentDesignation = lblRentDesignation->text();
    e.student = optiongroup::chosen(optStudent);
    e.studentUseCode = lblStudentUseCode->text();
    e.unitType = optiongroup::chosen(optUnitType);
    // Reads the first five boxes of both the chkOtherProgram and the chkOtherPrograms arrays.
    for (int i = 0; i < 5; ++i) {
        e.otherProgram[i] = chkOtherProgram[i]->isChecked();
        e.otherPrograms[i] = chkOtherPrograms[i]->isChecked();
    }
    e.home = optiongroup::chosen(optHOME);
    e.taxExempt = optiongroup::chosen(optTaxExempt);
    e.ahdp = optiongroup::chosen(optAHDP);
    e.homeIncomeStatus = vHOMEIncomeStatus;
    e.taxExemptIncomeStatus = vTaxExemptIncomeStatus;
    e.ahdpIncomeStatus = vAHDPIncomeStatus;
    e.hiBond = chkHI_BondRHTF[0]->isChecked();
    e.hiRHTF = chkHI_BondRHTF[1]->isChecked();
    return e;
}
