// The property editor's load, activation and closing.
#include "propertyeditor/frmProperty.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "common/global_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/validationfocus_qt.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/propertytexts.h"
#include "propertyeditor/setaside.h"

namespace {

// A function-local static keeps the requested tab between editors. setStartTab writes it, and
// Form_Load reads it and resets it to 0, so each request affects only the next editor.
int& startTab() {
    static int index = 0;
    return index;
}

db::Database openReportFile() { return db::Database::open(paths::toPath(gDBFullPath)); }

QString affiliateListSql(affiliates::Kind kind) {
    const affiliates::KindInfo& k = affiliates::info(kind);
    // The brackets quote the table and field names taken from the kind's info.
    return QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(k.table, k.nameField);
}

}  // namespace

void frmProperty::setStartTab(int index) { startTab() = index; }

frmProperty::frmProperty(QWidget* parent) : QDialog(parent) {
    buildControls();
    connectHandlers();
    Form_Load();
}

frmProperty::~frmProperty() = default;

void frmProperty::Form_Load() {
    FS_TRAP("frmProperty", "Sub Form_Load");
    const int firstTab = startTab();
    // Reset before the try, so even a failed load does not pass the request on to a later editor.
    startTab() = 0;
    try {
        // Stays true until the record is shown and the election list applied; change handlers can
        // test it to tell filling from typing.
        m_Loading = true;
        // The per-editor counts and the certification mode flags start fresh each time, so
        // frmPassword sees no mode unless this editor sets one.
        gBldgsAdded = 0;
        gUnitsAdded = 0;
        gTotalUnits = 0;
        gSetCertsNotActive = false;
        gSetCertsActive = false;
        stateAtLoad_ = gState;
        if (gState == QLatin1String("HI")) {
            cmdPINHelp->show();
            Label1[79]->setStyleSheet(QStringLiteral("color: #FF0000;"));
        }
        mSetupVeltraneStates();
        // Must come before loadRecord: showLinkedAffiliates searches these lists for the linked
        // rows.
        loadAffiliateLists();
        if (!loadRecord()) {
            // showEvent sees this flag and closes the window as soon as it is shown.
            unloaded_ = true;
            return;
        }
        m_MultiBldgAtLoad = gMultiBldgProject;
        applyElectionList();
        fraHIOnly->setVisible(gState == QLatin1String("HI"));
        m_Loading = false;
        // Selected after m_Loading is cleared, so the tab change runs as a user change would.
        selectTab(firstTab);
        gRemoveCloseMenu(*this, false);
    } catch (const AppError& e) {
        unloaded_ = true;
        // The access and format errors get their own message; any other number goes to the error
        // trap.
        if (!handleLoadError(e)) {
            fsTrap.error(e);
        }
    } catch (...) {
        unloaded_ = true;
        fsTrap.error();
    }
}

// The property row (or a new one), shown in the controls. False when the property to edit is gone.
bool frmProperty::loadRecord() {
    // Only the exact text "Edit" loads a row.
    if (gAddEditMode == QLatin1String("Edit")) {
        db::Database db = openReportFile();
        std::optional<PropertyRecord> record = PropertyRecord::load(db, gPropNumber);
        if (!record) {
            ui::msgBox(QStringLiteral("The property you selected is no longer in the report file. Please select a "
                                      "property on the Home Page and try again."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Property Not Found"));
            return false;
        }
        datProperty = std::move(*record);
        loadEditRecord();
        return true;
    }
    // Any mode but "Edit" adds: a caller that names none still gets a working editor.
    gPropertyName.clear();
    // A zero number stands for a property with no row yet.
    gPropNumber = 0;
    datProperty = PropertyRecord();
    m_StoredMinSetAside.clear();
    gPropOwnerNumber = 0;
    gPropGpNumber = 0;
    gPropMngmntNumber = 0;
    showRecord();
    fillCountyList(gState);
    // For a new property, tabs 1 to 3 are disabled and tab 0 stays usable.
    for (int tab = 1; tab <= 3; ++tab) {
        tabProperty->tabBar()->setTabEnabled(tab, false);
    }
    return true;
}

void frmProperty::loadEditRecord() {
    m_StoredMinSetAside = datProperty.value(QStringLiteral("MinSetAsideElection")).toString();
    // A stored election that maps to code 0 leaves gMinSetAsideElection as the caller set it.
    if (const short code = setaside::storedCode(m_StoredMinSetAside); code != 0) {
        gMinSetAsideElection = code;
    }
    gPropOwnerNumber = datProperty.value(QStringLiteral("PropOwnerNumber")).toInt();
    gPropGpNumber = datProperty.value(QStringLiteral("PropGpNumber")).toInt();
    gPropMngmntNumber = datProperty.value(QStringLiteral("PropMngmntNumber")).toInt();
    showRecord();
    showLinkedAffiliates();
    fillCountyList(datProperty.value(QStringLiteral("PropSiteState")).toString());
    setCountyText(datProperty.value(QStringLiteral("PropDisplayedName")).toString());
}

void frmProperty::loadAffiliateLists() {
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        DataControl& data = *affiliate(kind).data;
        data.setDatabaseName(gDBFullPath);
        data.setRecordSource(affiliateListSql(kind));
        data.refresh();
        fillGrid(kind);
    }
}

void frmProperty::showLinkedAffiliates() {
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        const int number = affiliates::currentNumber(kind);
        DataControl& data = *affiliate(kind).data;
        // A number of 0 means no link. A negative findFirst result means the linked row is
        // missing, and then the frame is not filled.
        if (number != 0 && data.findFirst(affiliates::info(kind).keyField, number) >= 0) {
            PopulateControls(affiliates::info(kind).entity);
        }
        if (!data.isEmpty()) {
            // After the lookup, the list is moved back to its first row.
            data.moveFirst();
        }
    }
}

// The bound controls take the row's values; their change handlers colour them as they fill.
void frmProperty::showRecord() {
    for (const propertyfields::EntryBox& box : propertyfields::entryBoxes()) {
        // Each entry box's index and field name come from the same table, so box and column stay
        // paired.
        txtProperty[static_cast<std::size_t>(box.index)]->setText(
            datProperty.value(QString::fromLatin1(box.field)).toString());
    }
    for (int i = 0; i < propertyfields::kBondBoxCount; ++i) {
        txtBondRhtf[static_cast<std::size_t>(i)]->setText(
            datProperty.value(QString::fromLatin1(propertyfields::bondField(i))).toString());
    }
    setStateText(datProperty.value(QStringLiteral("PropSiteState")).toString());
    chkMultiBuilding->setChecked(datProperty.value(QStringLiteral("MultipleBldgProject")).toBool());
    chkHI_BOND_RHTF->setChecked(datProperty.value(QStringLiteral("HI_BOND_RHTF")).toBool());
    const QString xmlVersion = datProperty.value(QStringLiteral("XMLVersion")).toString();
    Label11->setText(xmlVersion);
    Label12->setText(xmlVersion);
}

void frmProperty::applyElectionList() {
    const bool adding = datProperty.isNew();
    fillElectionList(setaside::offeredElections(gMinSetAsideElection, adding));
    // The conversion button is shown when the election offers conversion and hidden only for code
    // 99; any other code leaves it as it was.
    if (setaside::offersConversion(gMinSetAsideElection)) {
        cmdConvertToIncAvg->show();
    } else if (gMinSetAsideElection == 99) {
        cmdConvertToIncAvg->hide();
    }
    // For a new property, m_StoredMinSetAside was cleared, so the list shows no election.
    setElectionText(m_StoredMinSetAside);
}

bool frmProperty::handleLoadError(const AppError& e) {
    switch (e.number) {
        case err::CurrentlyLocked:
        case err::CannotOpenFile:
            ui::msgBox(propertytext::accessError(e.number, QStringLiteral("Form_Load")),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return true;
        case err::UnrecognizedFormat:
            ui::msgBox(propertytext::unrecognizedFormatError(QStringLiteral("Form_Load")),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return true;
        default:
            return false;
    }
}

void frmProperty::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (unloaded_) {
        // The window cannot be closed from inside its own show event, so the close is queued to
        // the event loop with a zero-delay timer.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    // Only program-made shows run Form_Activate; window-system shows such as a restore do not.
    if (!event->spontaneous()) {
        Form_Activate();
    }
}

void frmProperty::Form_Activate() {
    FS_TRAP("frmProperty", "Sub Form_Activate");
    try {
        // The current state names the property's state; when there is none, the state stays.
        if (!gState.isEmpty()) {
            setStateText(gState);
        }
        if (gPropPicked) {
            // The pick is used once; clearing the flag keeps a later activation from applying it
            // again.
            gPropPicked = false;
            QLineEdit* projectID = txtProperty[propertyfields::kProjectID];
            projectID->setText(gSelectedProjectID);
            projectID->setFocus();
            gSelText(projectID);
            ui::msgBox(QStringLiteral("The Project ID has been updated to the designated Project ID."),
                       ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Project ID Update"));
            QLineEdit* name = txtProperty[propertyfields::kName];
            // The message box is only shown when the names differ, and the name is replaced only
            // on Yes.
            if (name->text() != gSelectedPropName &&
                ui::msgBox(propertytext::nameReplacementQuestion(gSelectedPropName, name->text()),
                           ui::vbYesNo | ui::vbExclamation,
                           QStringLiteral("Verify Property Name Replacement")) == ui::vbYes) {
                name->setText(gSelectedPropName);
            }
        }
        if (gXMLImportDone) {
            // After an import, the editor opens the set-aside tab with focus on the election list.
            gXMLImportDone = false;
            selectTab(3);
            cboMinSetAside->setFocus();
        }
    } catch (...) {
        fsTrap.error();
    }
}

// A window shown from the editor: when it closes the editor is active again, which takes up a pick
// from the state property list and the state the window may have set.
void frmProperty::showModalFromForm(QDialog& dialog) {
    ui::showModal(dialog);
    // Called explicitly so the pick and state left by the child window are applied as soon as it
    // closes.
    Form_Activate();
}

void frmProperty::reject() {
    if (unloaded_) {
        // A failed load skips Cancel's steps entirely; otherwise Esc runs the Cancel button, index
        // 1.
        QDialog::reject();
        return;
    }
    cmdOkCancel_Click(1);
}

bool frmProperty::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblXMLVersion && event->type() == QEvent::MouseButtonDblClick) {
        lblXMLVersion_DblClick();
        // The double click is consumed, so the label does not process it further.
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        // Entering any watched box selects its text.
        gSelText(qobject_cast<QWidget*>(watched));
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or a drop-down list taking the focus is no leaving of the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !closing_) {
            // boxIndex is negative for anything that is not a property entry box; then the bond
            // boxes are checked by pointer.
            const int index = boxIndex(watched);
            if (index >= 0) {
                txtProperty_LostFocus(index);
            } else {
                for (int i = 0; i < propertyfields::kBondBoxCount; ++i) {
                    if (watched == txtBondRhtf[static_cast<std::size_t>(i)]) {
                        txtBondRhtf_LostFocus(i);
                    }
                }
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The closing steps after a save or Cancel. A form opened for the property an XML import needs
// hands the main window back its new-property state; the caller refreshes the home page.
void frmProperty::closeForm(bool saved) {
    // Set first, so focus-out events during closing do not start LostFocus checks and messages.
    closing_ = true;
    if (gAddPropFromXML) {
        gAddNewProperty = false;
        gPropPicked = false;
        // The file name is read back from the settings file, undoing what the import set.
        gFileName = gReadIni(QStringLiteral("Parameters"), QStringLiteral("FileName"), settingsPath(kSettingsIni));
    }
    // The dialog's result records whether a save happened; the validation window is focused only
    // after this.
    QDialog::done(saved ? QDialog::Accepted : QDialog::Rejected);
    // The missing-information window lists the property as this editor left it.
    if (gValidationOpen) {
        gFocusValidationWindow();
    }
}
