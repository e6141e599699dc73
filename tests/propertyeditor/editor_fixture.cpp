/*
 * Sets up each property-editor test with a fresh copy of the template report file, named "Oak
 * Court.raz", in a temporary program folder, with gDBFullPath pointing at it. Program-wide globals
 * and the error trap are reset when a test starts and again when it ends. The row builders open
 * the file anew for each statement and return the new keys. The editor helpers set the globals the
 * editor reads, queue handlers for modal windows and drive combo boxes as a user would.
 */
#include "editor_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "propertyeditor/frmProperty.h"
#include "support/report_template.h"

// Called from both the constructor and the destructor, so a test neither inherits nor leaves
// behind editor state.
void resetEditorState() {
    gDBFullPath.clear();
    gFileName.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gMinSetAsideElection = 0;
    gMultiBldgProject = false;
    gPropOwnerNumber = 0;
    gPropGpNumber = 0;
    gPropMngmntNumber = 0;
    gAddEditMode.clear();
    gEntityEditMode.clear();
    gDataChanged = false;
    gHUDWarningYes = false;
    gIsMonitor = false;
    gCAMode = false;
    gPropPicked = false;
    gPropGetChosen = false;
    gPropertySaved = false;
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    gShowMode.clear();
    gXMLImportDone = false;
    gAddPropFromXML = false;
    gAddNewProperty = false;
    gAdminPasswordEntry.clear();
    gSetCertsActive = false;
    gSetCertsNotActive = false;
}

PropertyEditorTest::PropertyEditorTest() {
    modZizeVedi::resetTrap();
    // Runs before gDBFullPath is set below, because the reset clears that path.
    resetEditorState();
    file = folder.copyIn(templateReportFile(), QStringLiteral("Oak Court.raz"));
    gDBFullPath = paths::fromPath(file);
}

PropertyEditorTest::~PropertyEditorTest() {
    resetEditorState();
    modZizeVedi::resetTrap();
}

// ProjectID is "P-" plus the first three characters of the name, so "Oak Court" gets "P-Oak", and
// names that share three leading characters share it. An empty election is stored as a null value.
// The new key comes from lastInsertId.
int PropertyEditorTest::property(const QString& name, const QString& election, const QString& state) {
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral(
                   "INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], [MinSetAsideElection], "
                   "[PropTaxIDNumber], [PropSiteAdd1], [PropSiteCity], [PropSiteZip]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {name, QStringLiteral("P-") + name.left(3), state,
                election.isEmpty() ? db::Value() : db::Value(election), "74-1234567", "1 Main St", "Austin", "78701"});
    return static_cast<int>(db.lastInsertId());
}

void PropertyEditorTest::building(int prop, const QString& bin, bool multiple) {
    execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], [MultipleBldgProject], "
                           "[FederalIncomeDesignation]) VALUES (?, ?, 'TX', ?, 50)"),
            {prop, bin, multiple});
}

// A building TX-01-00001 is added only when the property has none yet. Each call adds one unit and
// one "MI" event dated 2024-03-01, and `income` fills both the income and the rent designation.
void PropertyEditorTest::certification(int prop, const QString& unitID, const db::Value& originalSetAside,
                                       int averaging, int mostRestrictive, bool inactive, int income) {
    if (count(QStringLiteral("SELECT COUNT(*) FROM [Buildings] WHERE [PropNumber] = ?"), {prop}) == 0) {
        building(prop, QStringLiteral("TX-01-00001"));
    }
    execute(QStringLiteral("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID]) VALUES (?, 'TX-01-00001', ?)"),
            {prop, unitID});
    execute(QStringLiteral("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
                           "[EventNumber], [IncAvgNotActive], [OriginalSetAside], [FederalIncomeAveragingDesignation], "
                           "[MostRestrictiveIncomeDesignation], [FederalIncomeDesignation], [FederalRentDesignation]) "
                           "VALUES (?, 'TX-01-00001', ?, '2024-03-01', 'MI', 1, ?, ?, ?, ?, ?, ?)"),
            {prop, unitID, inactive, originalSetAside, averaging, mostRestrictive, income, income});
}

int PropertyEditorTest::owner(const QString& name, const QString& city) {
    execute(QStringLiteral("INSERT INTO [Owners] ([PropLegalOwner], [PropOwnerAdd1], [PropOwnerCity], "
                           "[PropOwnerState]) VALUES (?, '5 Elm St', ?, 'TX')"),
            {name, city});
    // The new owner's key is taken as the largest PropOwnerNumber.
    return value(QStringLiteral("SELECT MAX([PropOwnerNumber]) FROM [Owners]")).toInt();
}

int PropertyEditorTest::generalPartner(const QString& name) {
    execute(QStringLiteral("INSERT INTO [GeneralPartners] ([PropGeneralPartner], [PropGPCity], [PropGPFirstName]) "
                           "VALUES (?, 'Dallas', 'Ana')"),
            {name});
    return value(QStringLiteral("SELECT MAX([PropGpNumber]) FROM [GeneralPartners]")).toInt();
}

int PropertyEditorTest::managementCompany(const QString& name) {
    execute(QStringLiteral("INSERT INTO [MngmntCompany] ([PropMngmntName], [PropMngmntCity]) VALUES (?, 'Waco')"),
            {name});
    return value(QStringLiteral("SELECT MAX([PropMngmntNumber]) FROM [MngmntCompany]")).toInt();
}

// Each helper opens and closes its own handle, so no connection stays open between steps.
void PropertyEditorTest::execute(const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(file);
    db.execute(sql, params);
}

db::Value PropertyEditorTest::value(const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(file);
    return db.scalar(sql, params);
}

long long PropertyEditorTest::count(const QString& sql, const db::Params& params) {
    return value(sql, params).toLongLong();
}

// The mode and the property number are set before the editor is built. processEvents lets queued
// events run before the editor is returned.
std::unique_ptr<frmProperty> PropertyEditorTest::openEditor(const QString& mode, int prop) {
    gAddEditMode = mode;
    gPropNumber = prop;
    auto editor = std::make_unique<frmProperty>();
    editor->show();
    QApplication::processEvents();
    return editor;
}

void PropertyEditorTest::expectDialog(const QString& objectName, std::function<void(QDialog&)> actions) {
    // The window's objectName is checked before `actions` run, so a wrong window is reported while
    // it is still driven.
    ui->expectModal(ScriptedUi::shown([objectName, actions](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), objectName);
        actions(dialog);
    }));
}

void PropertyEditorTest::fillRequired(frmProperty& editor, const QString& name) {
    editor.txtProperty[0]->setText(name);
    pick(editor.cboVeltraneState, QStringLiteral("TX"));
    pick(editor.cboMinSetAside, QStringLiteral("40/60"));
}

void PropertyEditorTest::pick(QWidget* widget, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    // ASSERT in a void function returns on failure, so a missing combo or entry stops here.
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString() << " is not in " << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction. It is
    // emitted here so that handlers tied to a user's pick run.
    emit combo->activated(index);
}
