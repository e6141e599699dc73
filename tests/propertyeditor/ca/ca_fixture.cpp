/*
 * Gives every California editor test a fresh world and tools to fill and drive it. The constructor
 * clears the error trap and the program-wide variables, turns on the California edition with a
 * fixed reporting period, and copies the template report file into the temporary program folder,
 * pointing gDBFullPath at the copy. The destructor clears the same state again before the members
 * go, so no test sees another's values. The row builders each open the report file for a single
 * statement and read new keys back from it. The editor helpers set the variables the editor reads
 * before building it, and queue scripted answers that are served in order as the editor raises its
 * prompts.
 */
#include "ca_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "errortrap/modZizeVedi_state.h"
#include "platform/paths.h"
#include "propertyeditor/frmPropertyCA.h"
#include "support/report_template.h"
#include "support/state_list_file.h"

namespace {

// Every program-wide variable the editor reads or writes, back to how a start finds it.
void resetCAState() {
    // Both the constructor and the destructor call this. Any program-wide variable the editor uses
    // but this list leaves out carries over from one test into the next.
    gDBFullPath.clear();
    gFileName.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gState.clear();
    gMinSetAsideElection = 0;
    gPropOwnerNumber = 0;
    gPropOwnerName.clear();
    gPropGpNumber = 0;
    gPropGpName.clear();
    gPropMngmntNumber = 0;
    gPropMngmntName.clear();
    gAddEditMode.clear();
    gEntityEditMode.clear();
    gDataChanged = false;
    gCAMode = false;
    gPropPicked = false;
    gSelectedProjectID.clear();
    gSelectedPropName.clear();
    gShowMode.clear();
    gResetProjectID = false;
    gXMLImportDone = false;
    gAddPropFromXML = false;
    gAddNewProperty = false;
    gLoadCTCACProperty = false;
    gPropertyCASaved = false;
    gPropCAChanged = false;
    gPropertyCARefresh = false;
    gHUDCheckRun = false;
    gAdminPasswordEntry.clear();
    gSetCertsActive = false;
    gSetCertsNotActive = false;
    gReportPeriodFrom.clear();
    gReportPeriodTo.clear();
}

}  // namespace

// The reset comes first because it also clears gCAMode and the period set just after it.
// gDBFullPath can only be derived once the file has been copied in.
CAEditorTest::CAEditorTest() {
    modZizeVedi::resetTrap();
    resetCAState();
    gCAMode = true;
    gReportPeriodFrom = QStringLiteral("1/1/2024");
    gReportPeriodTo = QStringLiteral("12/31/2024");
    file = folder.copyIn(templateReportFile(), QStringLiteral("Oak Court.raz"));
    gDBFullPath = paths::fromPath(file);
}

// The destructor body runs before the members are destroyed. The globals are therefore cleared
// while the scripted ui scope and the program folder still exist.
CAEditorTest::~CAEditorTest() {
    resetCAState();
    modZizeVedi::resetTrap();
}

// A null name writes a null ProjectName, while an empty but non-null name writes empty text.
// Callers choose between the two with QString() and QStringLiteral("").
void CAEditorTest::stateList(const std::vector<std::pair<QString, QString>>& projects) {
    std::vector<StateListEntry> entries;
    for (const auto& [number, name] : projects) {
        entries.push_back({{QStringLiteral("CTCACNumber"), number},
                           {QStringLiteral("ProjectName"), name.isNull() ? db::Value() : db::Value(name)}});
    }
    writeStateListFile(folder.file(QStringLiteral("CAProps.dat")), true, entries);
}

// The state and the site address are fixed values that fill the fields OK wants. An empty election
// is stored as null, which gives a property with no election.
int CAEditorTest::property(const QString& name, const QString& projectID, const QString& election) {
    db::Database db = db::Database::open(file);
    db.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], "
                              "[MinSetAsideElection], [PropSiteAdd1], [PropSiteCity], [PropSiteZip]) "
                              "VALUES (?, ?, 'CA', ?, '1 Main St', 'Fresno', '93721')"),
               {name, projectID, election.isEmpty() ? db::Value() : db::Value(election)});
    return static_cast<int>(db.lastInsertId());
}

void CAEditorTest::building(int prop, const QString& bin, int designation) {
    execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [BldgNumber], [BldgState], "
                           "[FederalIncomeDesignation]) VALUES (?, ?, 'CA', ?)"),
            {prop, bin, designation});
}

// MIN over a property with no buildings is null, which reads as empty text. In that case a
// building with a fixed BIN is created first, so the unit always has a building to belong to. Each
// unit gets one event numbered 1, and `income` fills both the income and the rent designation.
void CAEditorTest::certification(int prop, const QString& unitID, const db::Value& originalSetAside, int averaging,
                                 int mostRestrictive, bool inactive, int income) {
    const QString bin =
        value(QStringLiteral("SELECT MIN([BldgNumber]) FROM [Buildings] WHERE [PropNumber] = ?"), {prop}).toString();
    const QString useBin = bin.isEmpty() ? QStringLiteral("CA-10-00001") : bin;
    if (bin.isEmpty()) {
        building(prop, useBin);
    }
    execute(QStringLiteral("INSERT INTO [Units] ([PropNumber], [BldgNumber], [UnitID]) VALUES (?, ?, ?)"),
            {prop, useBin, unitID});
    execute(QStringLiteral("INSERT INTO [UnitEvents] ([PropNumber], [BldgNumber], [UnitID], [EventDate], [EventType], "
                           "[EventNumber], [IncAvgNotActive], [OriginalSetAside], [FederalIncomeAveragingDesignation], "
                           "[MostRestrictiveIncomeDesignation], [FederalIncomeDesignation], [FederalRentDesignation]) "
                           "VALUES (?, ?, ?, '2024-03-01', 'MI', 1, ?, ?, ?, ?, ?, ?)"),
            {prop, useBin, unitID, inactive, originalSetAside, averaging, mostRestrictive, income, income});
}

// An empty city is stored as null, which gives an owner without a city. The largest owner number
// is returned and taken as the new row's key.
int CAEditorTest::owner(const QString& name, const QString& city) {
    execute(QStringLiteral("INSERT INTO [Owners] ([PropLegalOwner], [PropOwnerAdd1], [PropOwnerCity], "
                           "[PropOwnerState], [PropOwnerFullName]) VALUES (?, '5 Elm St', ?, 'CA', 'Ona Owner')"),
            {name, city.isEmpty() ? db::Value() : db::Value(city)});
    return value(QStringLiteral("SELECT MAX([PropOwnerNumber]) FROM [Owners]")).toInt();
}

int CAEditorTest::generalPartner(const QString& name) {
    execute(QStringLiteral("INSERT INTO [GeneralPartners] ([PropGeneralPartner], [PropGPCity], [PropGPState]) "
                           "VALUES (?, 'Merced', 'CA')"),
            {name});
    return value(QStringLiteral("SELECT MAX([PropGpNumber]) FROM [GeneralPartners]")).toInt();
}

int CAEditorTest::managementCompany(const QString& name) {
    execute(QStringLiteral("INSERT INTO [MngmntCompany] ([PropMngmntName], [PropMngmntCity], [PropMngmntState]) "
                           "VALUES (?, 'Visalia', 'CA')"),
            {name});
    return value(QStringLiteral("SELECT MAX([PropMngmntNumber]) FROM [MngmntCompany]")).toInt();
}

// The database is a local, so the file is open only for this one statement and not while the
// editor works on the same file.
void CAEditorTest::execute(const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(file);
    db.execute(sql, params);
}

db::Value CAEditorTest::value(const QString& sql, const db::Params& params) {
    db::Database db = db::Database::open(file);
    return db.scalar(sql, params);
}

// Meant for COUNT(*) and similar queries, whose single value converts to a number.
long long CAEditorTest::count(const QString& sql, const db::Params& params) { return value(sql, params).toLongLong(); }

// A column name cannot be a bound parameter, so `name` is put into the SQL text. The callers shown
// pass fixed names. The value comes back as text, so numbers compare against QString::number and
// null reads as "".
QString CAEditorTest::field(int prop, const char* name) {
    return value(QStringLiteral("SELECT [%1] FROM [Property] WHERE [PropNumber] = ?").arg(QLatin1String(name)), {prop})
        .toString();
}

// The editor reads gAddEditMode, gPropNumber, gProjectID and gPropertyName. They are set before it
// is built, the way the home page sets them. With `prop` 0 they keep the values the constructor
// left. processEvents lets events queued by show run before the test reads any widget.
std::unique_ptr<frmPropertyCA> CAEditorTest::openEditor(const QString& mode, int prop) {
    gAddEditMode = mode;
    if (prop != 0) {
        gPropNumber = prop;
        gProjectID = field(prop, "ProjectID");
        gPropertyName = field(prop, "PropName");
    }
    auto editor = std::make_unique<frmPropertyCA>();
    editor->show();
    QApplication::processEvents();
    return editor;
}

void CAEditorTest::expectDialog(const QString& objectName, std::function<void(QDialog&)> actions) {
    // The lambda copies its captures because it runs later, when the editor opens its next modal
    // window. The object-name check does not stop the test, so `actions` still runs on a wrong
    // window.
    ui->expectModal(ScriptedUi::shown([objectName, actions](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), objectName);
        actions(dialog);
    }));
}

// The election is chosen through pick rather than set directly, so the editor's own handler for a
// choice runs.
void CAEditorTest::fillRequired(frmPropertyCA& editor, const QString& name, const QString& projectID) {
    editor.txtPropName->setText(name);
    editor.txtProjectID->setText(projectID);
    editor.txtPropState->setText(QStringLiteral("CA"));
    pick(editor.cboMinSetAside, QStringLiteral("20/50"));
}

// A null widget, or one that is not a QComboBox, yields an empty list instead of failing.
QStringList CAEditorTest::comboItems(const QWidget* widget) {
    QStringList list;
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    for (int i = 0; combo != nullptr && i < combo->count(); ++i) {
        list << combo->itemText(i);
    }
    return list;
}

// setCurrentIndex alone does not emit activated, so the signal is emitted by hand to reach the
// handlers a user's choice reaches. A failed ASSERT here returns only from pick, and the calling
// test goes on.
void CAEditorTest::pick(QWidget* widget, const QString& text) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString() << " is not in " << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The answer is queued before the click because the question is asked during the click.
// cmdOKCancel[0] is OK.
void CAEditorTest::okWithoutAffiliates(frmPropertyCA& editor) {
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Information highlighted in BLUE is requested."),
                     QStringLiteral("Missing Information"));
    editor.cmdOKCancel[0]->click();
}
