/*
 * Gives each unit-form test a fresh report file copied from the template into a temporary folder.
 * It adds one TX property, building and unit to it and points the program-wide keys at them.
 * resetEntryState runs both before and after each test, so no program-wide value carries over from
 * one test to the next. The add helpers write rows under the fixed keys TX-P1 and TX with the
 * fixture's property number. showForm scripts the actions before it makes the form, so they run
 * once the form is shown modally.
 */
#include "entry_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include "certification/frmUnitsCAAdd.h"
#include "common/globals.h"
#include "platform/paths.h"
#include "support/report_template.h"

// The date the fixed clock reports, at 10:30, for every test.
const QDate EntryTest::kToday(2025, 3, 4);
const QString EntryTest::kBin = QStringLiteral("TX-24-00001");
const QString EntryTest::kUnit = QStringLiteral("101");

// SetUp and TearDown both call this, so a test that fails midway still leaves clean values for the
// next one.
void resetEntryState() {
    gDBFullPath.clear();
    gPropNumber = 0;
    gProjectID.clear();
    gPropertyName.clear();
    gMinSetAsideElection = 0;
    gHawaiiBondRHTF = false;
    gBldgNumber.clear();
    gBldgState = db::Value();
    gBldgStreetAddress = db::Value();
    gBldgHighlighted = false;
    gUnitID.clear();
    gEventDate = db::Value();
    gEventType.clear();
    gEventNumber = 0;
    gIsHUDEvent = false;
    gMemberID.clear();
    gHUDMemberNumber = 0;
    gHeadOfHousehold = 0;
    gMemberLastName.clear();
    gMemberFirstName.clear();
    gMemberMiddleInitial.clear();
    gMoveInDate = db::Value();
    gLihtcCertDate = db::Value();
    gHHoldSizeAtCert = db::Value();
    gCarryForward = false;
    gCarryMembers = false;
    gCarryHeadHousehold.clear();
    gCarryForward2 = false;
    gNewCertification = false;
    gRaceEthnicityChanged = false;
    gUnitEditCaller.clear();
    gCAMode = false;
    gReportingYear.clear();
    gUnitsCAAddMode.clear();
    gUnitsCAAddOK = false;
    gDataChanged = false;
}

void EntryTest::SetUp() {
    resetEntryState();
    // The folder is new for each test, so copy_file never meets an existing file, which it would
    // refuse by throwing.
    file_ = paths::toPath(dir_.path()) / "Oak Court.raz";
    std::filesystem::copy_file(templateReportFile(), file_);
    db_ = db::Database::open(file_);
    db_.execute(QStringLiteral("INSERT INTO [Property] ([PropName], [ProjectID], [PropSiteState], "
                               "[MinSetAsideElection], [HUDVerifyRan]) VALUES ('Oak Court', 'TX-P1', 'TX', 60, ?)"),
                {true});
    // The new property's row id becomes the PropNumber of the building, the unit and every row the
    // helpers add.
    prop = static_cast<int>(db_.lastInsertId());
    db_.execute(QStringLiteral("INSERT INTO [Buildings] ([PropNumber], [ProjectID], [BldgNumber], [BldgState], "
                               "[BldgStreetAddress]) VALUES (?, 'TX-P1', ?, 'TX', '1 Main St')"),
                {prop, kBin});
    addUnit(kUnit);
    // The program-wide keys are set only after their rows exist, matching the building and unit
    // just inserted.
    gDBFullPath = paths::fromPath(file_);
    gPropNumber = prop;
    gProjectID = QStringLiteral("TX-P1");
    gPropertyName = QStringLiteral("Oak Court");
    gMinSetAsideElection = 60;
    gBldgNumber = kBin;
    gBldgState = QStringLiteral("TX");
    gBldgStreetAddress = QStringLiteral("1 Main St");
    gUnitID = kUnit;
    gReportingYear = QStringLiteral("2024");
}

void EntryTest::TearDown() {
    db_.close();
    resetEntryState();
}

long long EntryTest::count(const QString& sql, const db::Params& params) {
    return db_.scalar(sql, params).toLongLong();
}

db::Value EntryTest::value(const QString& sql, const db::Params& params) { return db_.scalar(sql, params); }

// Units get fixed details (2 bedrooms, 800 square feet) and are not vacant.
void EntryTest::addUnit(const QString& unitID, const QString& bin) {
    db_.execute(
        QStringLiteral("INSERT INTO [Units] ([ProjectID], [PropNumber], [BldgNumber], [BldgState], [UnitID], "
                       "[NumOfBedrooms], [SquareFootage], [isVacant]) VALUES ('TX-P1', ?, ?, 'TX', ?, 2, 800, ?)"),
        {prop, bin, unitID, false});
}

// The file stores the opposite of active, in IncAvgNotActive. The key returned carries the same
// values, so it selects the row just written; the event number is narrowed to short.
unitentry::CertificationKey EntryTest::addCertification(const QString& unitID, const QDate& date, const QString& type,
                                                        int number, bool active, const QString& head) {
    db_.execute(QStringLiteral("INSERT INTO [UnitEvents] ([ProjectID], [PropNumber], [BldgNumber], [BldgState], "
                               "[UnitID], [EventDate], [EventType], [EventNumber], [IncAvgNotActive], "
                               "[HeadHoushold]) VALUES ('TX-P1', ?, ?, 'TX', ?, ?, ?, ?, ?, ?)"),
                {prop, kBin, unitID, db::Value(date), type, number, !active, head});
    return unitentry::CertificationKey{
        {QStringLiteral("TX-P1"), prop, kBin, QStringLiteral("TX"), unitID}, date, type, static_cast<short>(number)};
}

// A head gets HeadOfHousehold 1, relationship H and HeadHoushold "last, first". Any other member
// gets 0, S and an empty name.
unitentry::MemberKey EntryTest::addMember(const unitentry::CertificationKey& c, const QString& memberID, int number,
                                          bool head, const QString& last, const QString& first) {
    db_.execute(
        QStringLiteral("INSERT INTO [Member] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
                       "[EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber], "
                       "[HeadOfHousehold], [LastName], [FirstName], [Relationship], [HeadHoushold]) "
                       "VALUES ('TX-P1', ?, ?, 'TX', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {c.unit.propNumber, c.unit.bin, c.unit.unitID, db::Value(c.eventDate), c.eventType,
         static_cast<int>(c.eventNumber), memberID, number, head ? 1 : 0, last, first,
         head ? QStringLiteral("H") : QStringLiteral("S"), head ? last + QStringLiteral(", ") + first : QString()});
    return unitentry::MemberKey{c, memberID, static_cast<short>(number)};
}

// The Race table takes its code in a Race column, and any other table in an Ethnicity column. The
// table and column names are put into the SQL text, and every row is marked as coming from XML.
void EntryTest::addCode(const QString& table, const unitentry::MemberKey& m, const QString& code) {
    const unitentry::CertificationKey& c = m.certification;
    db_.execute(QStringLiteral("INSERT INTO [%1] ([ProjectId], [PropNumber], [BIN], [BldgState], [UnitNumber], "
                               "[EventDate], [EventType], [EventNumber], [MemberID], [HUD_MemberNumber], [%2], "
                               "[RecordSource]) VALUES ('TX-P1', ?, ?, 'TX', ?, ?, ?, ?, ?, ?, ?, 'XML')")
                    .arg(table, table == QLatin1String("Race") ? QStringLiteral("Race") : QStringLiteral("Ethnicity")),
                {c.unit.propNumber, c.unit.bin, c.unit.unitID, db::Value(c.eventDate), c.eventType,
                 static_cast<int>(c.eventNumber), m.memberID, static_cast<int>(m.hudMemberNumber), code});
}

// memberWhere fills params with the member's key values. The codes come back sorted, so the tests
// can compare lists without caring about insert order.
QStringList EntryTest::codes(const QString& table, const unitentry::MemberKey& member) {
    db::Params params;
    const QString where = unitentry::memberWhere(member, params);
    const QString field = table == QLatin1String("Race") ? QStringLiteral("Race") : QStringLiteral("Ethnicity");
    db::Recordset rows = db_.openRecordset(
        QStringLiteral("SELECT [%1] FROM [%2] WHERE %3 ORDER BY [%1]").arg(field, table, where), params);
    QStringList out;
    for (; !rows.eof(); rows.moveNext()) {
        out << rows.field(0).toString();
    }
    return out;
}

// Only the unit and event parts of the key are set; the property and building keys stay as SetUp
// left them.
void EntryTest::useCertification(const unitentry::CertificationKey& c) {
    gUnitID = c.unit.unitID;
    gEventDate = db::Value(c.eventDate);
    gEventType = c.eventType;
    gEventNumber = c.eventNumber;
}

void EntryTest::useMember(const unitentry::MemberKey& m, bool head) {
    useCertification(m.certification);
    gMemberID = m.memberID;
    gHUDMemberNumber = m.hudMemberNumber;
    gHeadOfHousehold = head ? 1 : 0;
}

// The mode is set and the actions queued before the form is constructed, because its load runs
// then. The dialog passed to the actions is cast to frmUnitsCAAdd.
int EntryTest::showForm(const QString& mode, const std::function<void(frmUnitsCAAdd&)>& actions) {
    gUnitsCAAddMode = mode;
    ui->expectModal(ScriptedUi::shown([&actions](QDialog& dialog) { actions(static_cast<frmUnitsCAAdd&>(dialog)); }));
    frmUnitsCAAdd form;
    return ui::showModal(form);
}

// Rows are listed in rowid order, one line per row as "table:field|field…", so the same data in
// the same insert order gives the same text.
QString EntryTest::dump() {
    QStringList out;
    for (const char* table : {"Property", "Units", "UnitEvents", "Member", "Race", "Ethnicities", "Lookups"}) {
        db::Recordset rows = db_.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(table));
        for (; !rows.eof(); rows.moveNext()) {
            QStringList fields;
            for (const QString& name : rows.fieldNames()) {
                fields << rows.field(name).toString();
            }
            out << QLatin1String(table) + QLatin1Char(':') + fields.join(QLatin1Char('|'));
        }
    }
    return out.join(QLatin1Char('\n'));
}

// The key code is the uppercase character's code, and the event's text is the character as typed.
// Press and release are sent straight to the field, one key at a time, so its key filter handles
// each key before the next.
void EntryTest::type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}
