/*
 * Helpers for the technical-support tests. The constructor and destructor set and reset the shared
 * globals, and open() shows the window and lets its start-up events run. The typing helpers fill
 * the window's text boxes by index before a test presses a button. masterCount reopens the support
 * database on disk, so it counts only what the window has actually written.
 */
#include "techsupport_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include "common/globals.h"
#include "support/techsupportdb.h"

// CA mode is on and no user name is set, so every test starts from the same globals; naming the
// ticket later sets gUserName.
TechSupportTest::TechSupportTest() {
    gCAMode = true;
    gUserName.clear();
}

// Turns CA mode off again so tests outside this fixture do not inherit it.
TechSupportTest::~TechSupportTest() {
    gCAMode = false;
    gUserName.clear();
}

std::unique_ptr<frmTechSupport> TechSupportTest::open() {
    auto window = std::make_unique<frmTechSupport>();
    window->show();
    // Runs the events queued by show(), so the window's opening work is done before the test looks
    // at it.
    QApplication::processEvents();
    return window;
}

void TechSupportTest::contact(frmTechSupport& window, const QString& name) {
    window.txtUserInfo[0]->setText(name);
    window.txtUserInfo[1]->setText(QStringLiteral("559-555-0100"));
    window.txtUserInfo[2]->setText(QStringLiteral("ann@example.org"));
    // Called directly, as leaving the e-mail box would be; this is the moment the complete contact
    // names the ticket file.
    window.txtUserInfo_LostFocus(2);
}

void TechSupportTest::typeProperty(frmTechSupport& window, const QString& ctcac, const QString& name,
                                   const QString& setAside) {
    // The add-property boxes 5 to 11, in order: 5 CTCAC#, 6 name, 7 address, 8 city, 9 zip, 10 a
    // second "Fresno", 11 set-aside.
    const QString texts[] = {ctcac, name, "2 Oak Ave", "Fresno", "93722", "Fresno", setAside};
    for (int i = 0; i < 7; ++i) {
        window.txtHistoricalData[5 + i]->setText(texts[i]);
    }
}

void TechSupportTest::typeHistorical(frmTechSupport& window, const QString& ctcac, const QString& name) {
    // The historical panel's boxes 0 to 4: CTCAC#, name, address, city, zip.
    const QString texts[] = {ctcac, name, "1 Main St", "Fresno", "93721"};
    for (int i = 0; i < 5; ++i) {
        window.txtHistoricalData[i]->setText(texts[i]);
    }
}

void TechSupportTest::editCell(QTableWidget* grid, int row, int column, const QString& text) {
    // Making the cell current first lets the window treat the new text as the user's edit of that
    // row.
    grid->setCurrentCell(row, column);
    grid->item(row, column)->setText(text);
}

QStringList TechSupportTest::column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        texts << grid->item(row, column)->text();
    }
    return texts;
}

long long TechSupportTest::masterCount(const char* table) {
    db::Database master = db::Database::open(techsupport::masterPath());
    return master.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table))).toLongLong();
}
