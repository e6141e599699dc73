// The California property editor's load, activation and closing.
#include "propertyeditor/frmPropertyCA.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include "common/fieldcolours_qt.h"
#include "common/global_qt.h"
#include "common/globals.h"
#include "common/settings.h"
#include "errortrap/modZizeVedi.h"
#include "platform/db/database.h"
#include "platform/formbuild_qt.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "propertyeditor/castatelist.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/setaside.h"

using formbuild::px;

namespace {

const QColor kInvalidProjectYellow(0xFF, 0xFF, 0x00);

db::Database openCAReportFile() { return db::Database::open(paths::toPath(gDBFullPath)); }

}  // namespace

frmPropertyCA::frmPropertyCA(QWidget* parent) : QDialog(parent) {
    buildControls();
    connectHandlers();
    Form_Load();
}

frmPropertyCA::~frmPropertyCA() = default;

void frmPropertyCA::Form_Load() {
    FS_TRAP("frmPropertyCA", "Sub Form_Load");
    bool reconcile = false;
    try {
        mLoading = true;
        editing_ = gAddEditMode == QLatin1String("Edit");
        // A pick left from an earlier window is no answer to this one.
        gSelectedProjectID.clear();
        gSelectedPropName.clear();
        loadAffiliateLists();
        if (!loadRecord()) {
            unloaded_ = true;
            return;
        }
        if (editing_ && gCAMode) {
            checkStoredProjectID(&reconcile);
        } else if (!editing_) {
            // A reconciliation left pending by an earlier editor is none of a new property's.
            gResetProjectID = false;
        }
        applyElectionList();
        tabAffiliates->setCurrentIndex(0);
        mLoading = false;
        gRemoveCloseMenu(*this, false);
    } catch (const AppError& e) {
        unloaded_ = true;
        if (!handleLoadError(e)) {
            fsTrap.error(e);
        }
        return;
    } catch (...) {
        unloaded_ = true;
        fsTrap.error();
        return;
    }
    if (reconcile) {
        cmdResetPropjectID_Click();
    }
}

// The property row (or a new one), shown in the controls. False when the property to edit is gone.
bool frmPropertyCA::loadRecord() {
    if (!editing_) {
        datProperty = PropertyRecord();
        for (affiliates::Kind kind : affiliates::kAllKinds) {
            affiliates::currentNumber(kind) = 0;
            tab(kind).name.clear();
            setEditDelete(kind, false, false);
        }
        showRecord();
        return true;
    }
    db::Database db = openCAReportFile();
    std::optional<PropertyRecord> record = PropertyRecord::load(db, gPropNumber);
    if (!record) {
        ui::msgBox(catext::loadProblem(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
        return false;
    }
    datProperty = std::move(*record);
    loadEditRecord();
    return true;
}

void frmPropertyCA::loadEditRecord() {
    const QString election = datProperty.value(QStringLiteral("MinSetAsideElection")).toString();
    mCurrentMinSetAside = election;
    if (const short code = setaside::storedCode(election); code != 0) {
        gMinSetAsideElection = code;
    }
    gPropOwnerNumber = datProperty.value(QStringLiteral("PropOwnerNumber")).toInt();
    gPropOwnerName = datProperty.value(QStringLiteral("PropOwnerName")).toString();
    gPropMngmntNumber = datProperty.value(QStringLiteral("PropMngmntNumber")).toInt();
    gPropMngmntName = datProperty.value(QStringLiteral("PropMngmntName")).toString();
    gPropGpNumber = datProperty.value(QStringLiteral("PropGpNumber")).toInt();
    gPropGpName = datProperty.value(QStringLiteral("PropGpName")).toString();
    showRecord();
    showLinkedAffiliates();
}

// The stored CTCAC#: a property marked as not on the state list is told so, and a number the list
// does not hold may be reconciled at once (before the editor is seen). A list that is missing or
// unreadable is told with its name; the editor opens all the same.
void frmPropertyCA::checkStoredProjectID(bool* reconcile) {
    if (datProperty.value(QStringLiteral("InvalidProjectID")).toBool()) {
        ui::msgBox(
            catext::storedCTCACInvalid(gProjectID, readSetting(QStringLiteral("Support"), QStringLiteral("Phone"))),
            ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Invalid CTCAC#"));
        cmdResetPropjectID->setEnabled(true);
        gResetProjectID = true;
        colourBox(txtProjectID, kInvalidProjectYellow);
        colourBox(lblPIN[79], kInvalidProjectYellow);
    } else {
        gResetProjectID = false;
    }
    const castatelist::Lookup listed = castatelist::lookUp(txtProjectID->text());
    if (listed.answer == castatelist::Answer::Unavailable) {
        ui::msgBox(listed.problem, ui::vbOKOnly | ui::vbExclamation, castatelist::kProblemTitle);
    } else if (listed.answer == castatelist::Answer::NotListed) {
        *reconcile = ui::msgBox(catext::notListedAtLoad(txtProjectID->text()), ui::vbYesNo | ui::vbExclamation,
                                QStringLiteral("Invalid Entry")) == ui::vbYes;
    }
}

void frmPropertyCA::loadAffiliateLists() {
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        const affiliates::KindInfo& k = affiliates::info(kind);
        DataControl& data = *tab(kind).data;
        data.setDatabaseName(gDBFullPath);
        data.setRecordSource(QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(k.table, k.nameField));
        data.refresh();
        fillAffiliateList(kind);
        setEditDelete(kind, !data.isEmpty(), !data.isEmpty());
    }
}

// Each stored link shows its affiliate; a link to a row that is gone shows nothing.
void frmPropertyCA::showLinkedAffiliates() {
    for (affiliates::Kind kind : affiliates::kAllKinds) {
        const AffiliateTab t = tab(kind);
        const int number = affiliates::currentNumber(kind);
        if (number == 0) {
            setEditDelete(kind, false, false);
        } else if (t.data->findFirst(affiliates::info(kind).keyField, number) >= 0) {
            mSetAffiliateOrg(t.word);
        }
    }
}

void frmPropertyCA::applyElectionList() {
    if (!editing_) {
        fillElectionList(setaside::offeredElections(gMinSetAsideElection, true));
        return;
    }
    fillElectionList(setaside::offeredElections(gMinSetAsideElection, false));
    cmdConvertToIncAvg->setVisible(setaside::offersConversion(gMinSetAsideElection));
    setElectionText(mCurrentMinSetAside);
}

// The bound boxes take the row's values; their change handlers colour them as they fill.
void frmPropertyCA::showRecord() {
    for (const BoundBox& b : bound_) {
        b.box->setText(datProperty.value(b.field).toString());
    }
    Label11->setText(datProperty.value(QStringLiteral("XMLVersion")).toString());
}

bool frmPropertyCA::handleLoadError(const AppError& e) {
    switch (e.number) {
        case err::NoCurrentRecord:
            ui::msgBox(catext::loadProblem(), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Access Error"));
            return true;
        case err::CouldNotLock:
        case err::CannotOpenFile:
        case err::DbFileNotFound:
            ui::msgBox(catext::accessError(e.number, gDBFullPath), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("Access Error"));
            return true;
        default:
            return false;
    }
}

void frmPropertyCA::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (unloaded_) {
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    if (!event->spontaneous()) {
        Form_Activate();
    }
}

void frmPropertyCA::Form_Activate() {
    FS_TRAP("frmPropertyCA", "Sub Form_Activate");
    try {
        if (txtFrom->text().isEmpty()) {
            txtFrom->setText(QStringLiteral("1/1/2012"));
        }
        if (txtTo->text().isEmpty()) {
            txtTo->setText(QStringLiteral("12/31/2012"));
        }
        if (gResetProjectID) {
            // A pick from the state list is taken over once; later activations keep what the user typed.
            if (!gSelectedProjectID.isEmpty()) {
                txtProjectID->setText(gSelectedProjectID);
                txtPropName->setText(gSelectedPropName);
                gSelectedProjectID.clear();
                gSelectedPropName.clear();
            }
            cmdResetPropjectID->setEnabled(true);
            cmdResetPropjectID->setText(QStringLiteral("&Reconcile"));
            cmdResetPropjectID->setFixedHeight(px(315) + 6);
            txtProjectID->setStyleSheet(QStringLiteral("color: #FF0000;"));
        } else {
            cmdResetPropjectID->setEnabled(!editing_);
            cmdResetPropjectID->setText(QStringLiteral("&Load from CTCAC"));
            cmdResetPropjectID->setFixedHeight(px(630) + 6);
            txtProjectID->setStyleSheet(QString());
        }
        for (affiliates::Kind kind : affiliates::kAllKinds) {
            markAffiliate(kind);
        }
        if (gXMLImportDone) {
            gXMLImportDone = false;
            cboMinSetAside->setFocus();
        }
    } catch (...) {
        fsTrap.error();
    }
}

// A window shown from the editor: when it closes the editor is active again, which takes up a
// pick from the state property list and renews the affiliate marks.
void frmPropertyCA::showModalFromForm(QDialog& dialog) {
    ui::showModal(dialog);
    Form_Activate();
}

void frmPropertyCA::colourBox(QWidget* box, const QColor& colour) {
    auto* label = qobject_cast<QLabel*>(box);
    if (label == nullptr) {
        gSetFieldBackground(*box, colour);
        return;
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

// The window's close button: refused without a word; OK and Cancel are the ways out.
void frmPropertyCA::closeEvent(QCloseEvent* event) {
    gPropCloseTarget.clear();
    if (!closing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmPropertyCA::reject() {
    if (unloaded_) {
        QDialog::reject();
        return;
    }
    if (cmdOKCancel[1]->isEnabled()) {
        cmdOkCancel_Click(1);
    }
}
