// The administrator password window (its answer to the property editor, its certification
// commands) and the window of additional set-aside types.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ca_fixture.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db/recordset.h"
#include "platform/ini.h"
#include "propertyeditor/frmAddEditSetAsideType.h"
#include "propertyeditor/frmPassword.h"
#include "propertyeditor/frmPropertyCA.h"
#include "support/fixed_clock.h"
#include "support/layout_checks.h"

namespace {

// Collects the text of column 0 for every row, so every row must hold an item in that column.
QStringList column(const QTableWidget* grid) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row) {
        texts << grid->item(row, 0)->text();
    }
    return texts;
}

}  // namespace

class AdminPassword : public CAEditorTest {
protected:
    // The password window: `typed` into its box, then OK; or its close button when `typed` is null.
    void passwordWindow(const char* typed) {
        // Queued before the double-click that opens the window; the handler runs when that modal
        // window appears.
        expectDialog(QStringLiteral("frmPassword"), [typed](QDialog& window) {
            auto& w = static_cast<frmPassword&>(window);
            EXPECT_TRUE(w.txtPassword->text().isEmpty()) << "the password is never filled in";
            if (typed == nullptr) {
                // A null entry closes the window without an answer, so no password is given to the
                // editor.
                w.reject();
                return;
            }
            w.txtPassword->setText(QString::fromLatin1(typed));
            w.cmdGO->click();
        });
    }
};

// The double-click on lblXMLVersion opens the password window. Each expectation is queued before
// it. The check is case-sensitive: "TUVI" is wrong and "tuvi" is right. Only a right entry adds
// "Average Income" to the elections.
TEST_F(AdminPassword, OnlyTheRightPasswordReleasesTheWithheldElections) {
    stateList({{QStringLiteral("CA-2010-140"), QStringLiteral("Oak Court")}});
    const int oak = property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"));
    auto editor = openEditor(QStringLiteral("Edit"), oak);
    passwordWindow("TUVI");
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    editor->lblXMLVersion_DblClick();
    EXPECT_TRUE(gSetCertsActive) << "a property not under income averaging is offered the active command";
    EXPECT_EQ(comboItems(editor->cboMinSetAside), QStringList({"20/50", "40/60"}));

    passwordWindow("tuvi");
    editor->lblXMLVersion_DblClick();
    EXPECT_EQ(comboItems(editor->cboMinSetAside), QStringList({"20/50", "40/60", "Average Income"}));

    passwordWindow(nullptr);
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    editor->lblXMLVersion_DblClick();  // an earlier right entry is no answer to a closed window

    // With a different AdminPassword written to the settings file, "tuvi" is refused, so the right
    // password is read from there and not fixed.
    ini::write("AdminView", "AdminPassword", "cedar-42", folder.file(kSettingsIni));
    passwordWindow("tuvi");
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    editor->lblXMLVersion_DblClick();
    // The second of cmdOKCancel is the cancel button, which closes the editor.
    editor->cmdOKCancel[1]->click();
}

// The certification commands run only after the right password typed in the window; they stamp
// the property's saved date and tell the home page that data changed.
TEST_F(AdminPassword, TheCertificationCommandsNeedThePasswordAndStampTheProperty) {
    // Pins the clock so the FileSavedDate stamp can be compared exactly.
    const FixedClock clock(QDateTime(QDate(2025, 3, 4), QTime(10, 0)));
    const int oak =
        property(QStringLiteral("Oak Court"), QStringLiteral("CA-2010-140"), QStringLiteral("Average Income"));
    certification(oak, QStringLiteral("101"), QStringLiteral("20/50"), 0, 50);
    // Only unit 101 exists at this point, so only its event moves to 2024-01-31. Unit 102 is then
    // dated 2024-02-01 alone.
    execute(QStringLiteral("UPDATE [UnitEvents] SET [EventDate] = '2024-01-31'"));
    certification(oak, QStringLiteral("102"), QStringLiteral("20/50"), 0, 50);
    execute(QStringLiteral("UPDATE [UnitEvents] SET [EventDate] = '2024-02-01' WHERE [UnitID] = '102'"));
    const QString notActive = QStringLiteral("SELECT COUNT(*) FROM [UnitEvents] WHERE [IncAvgNotActive] <> 0");
    // The property number and the not-active mode are set directly, as the editor would set them
    // before opening the window.
    gPropNumber = oak;
    gSetCertsNotActive = true;
    frmPassword window;
    window.show();
    EXPECT_EQ(window.cmdClearTICS->text(), "Set Certs Not Active");
    EXPECT_TRUE(window.txtDateIncAvgStarted->isEnabled());
    window.txtDateIncAvgStarted->setText(QStringLiteral("2/1/2024"));

    // No password has been typed yet, so the command is refused and nothing changes.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Wrong"));
    window.cmdClearTICS->click();
    EXPECT_EQ(count(notActive), 0);

    window.txtPassword->setText(QStringLiteral("tuvi"));
    // 2/30/2024 is no calendar date, so the command stops at the date check.
    window.txtDateIncAvgStarted->setText(QStringLiteral("2/30/2024"));
    ui->expectMsgBox(ui::vbOK, QStringLiteral("Invalid Date"));
    window.cmdClearTICS->click();
    window.txtDateIncAvgStarted->setText(QStringLiteral("1/15/2024"));
    // 1/15/2024 precedes both events, so nothing is changed, no stamp is written and gDataChanged
    // stays false.
    ui->expectMsgBox(ui::vbOK, QStringLiteral("No records before '1/15/2024' were found."));
    window.cmdClearTICS->click();
    EXPECT_FALSE(gDataChanged);
    EXPECT_EQ(field(oak, "FileSavedDate"), "");

    // With the cut-off 2/1/2024, only 101 (1/31) lies before it and becomes not active. 102, dated
    // that very day, stays active.
    window.txtDateIncAvgStarted->setText(QStringLiteral("2/1/2024"));
    window.cmdClearTICS->click();
    EXPECT_EQ(count(notActive + QStringLiteral(" AND [UnitID] = '101'")), 1);
    EXPECT_EQ(count(notActive + QStringLiteral(" AND [UnitID] = '102'")), 0) << "the day itself stays active";
    EXPECT_TRUE(gDataChanged);
    EXPECT_EQ(field(oak, "FileSavedDate"), "2025-03-04 10:00:00");

    // In active mode the date box is disabled, and the command clears IncAvgNotActive, bringing
    // 101 back, so the count returns to 0.
    gSetCertsNotActive = false;
    gSetCertsActive = true;
    frmPassword active;
    active.show();
    EXPECT_EQ(active.cmdClearTICS->text(), "Set Certs Active");
    EXPECT_FALSE(active.txtDateIncAvgStarted->isEnabled());
    active.txtPassword->setText(QStringLiteral("tuvi"));
    active.cmdClearTICS->click();
    EXPECT_EQ(count(notActive), 0);
    expectNothingCutOff(active);
}

// The fixture has cleared both mode flags, so the command and the date box are disabled. GO stores
// the typed text in gAdminPasswordEntry without judging it and hides the window.
TEST_F(AdminPassword, WithNoModeOnlyThePasswordCanBeTyped) {
    frmPassword window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Enter Super Secret Password");
    EXPECT_FALSE(window.cmdClearTICS->isEnabled());
    EXPECT_FALSE(window.txtDateIncAvgStarted->isEnabled());
    EXPECT_EQ(window.txtPassword->echoMode(), QLineEdit::Password);
    window.txtPassword->setText(QStringLiteral("abc"));
    window.cmdGO->click();
    EXPECT_EQ(gAdminPasswordEntry, "abc");
    EXPECT_FALSE(window.isVisible());
}

class SetAsideTypes : public CAEditorTest {
protected:
    // Setting the item's text changes the cell as an edit would, and each call is followed by
    // processEvents before the database is read.
    void typeInto(QTableWidget* grid, int row, const QString& text) { grid->item(row, 0)->setText(text); }
    // Reads one class's types ordered as text, so "5" sorts between "40" and "60".
    QStringList stored(const char* setAsideClass) {
        db::Database db = db::Database::open(file);
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT [SetAsideType] FROM [cd_SetAsidesTypes] WHERE [SetAsideClass] = ? ORDER BY "
                           "[SetAsideType]"),
            {QString::fromLatin1(setAsideClass)});
        QStringList types;
        for (; !rs.eof(); rs.moveNext()) {
            types << rs.field(QStringLiteral("SetAsideType")).toString();
        }
        return types;
    }
};

TEST_F(SetAsideTypes, TypesAreAddedChangedAndRefusedInTheirOwnList) {
    // The INSERT names no columns, so each pair follows the table's column order: class first,
    // then type.
    execute(QStringLiteral("DELETE FROM [cd_SetAsidesTypes]"));
    execute(
        QStringLiteral("INSERT INTO [cd_SetAsidesTypes] VALUES ('Income', '5'), ('Income', '40'), "
                       "('Other', 'Senior')"));
    frmAddEditSetAsideType window;
    window.show();
    QApplication::processEvents();
    // The grid lists the types in text order and ends with one empty row for a new entry.
    EXPECT_EQ(column(window.grdIncomeSetAsides), QStringList({"40", "5", ""})) << "text order, then the new row";
    EXPECT_TRUE(window.grdIncomeSetAsides->isColumnHidden(1));

    // Row 2 is the Income grid's empty row. Row 1 is the Other grid's empty row, after "Senior".
    typeInto(window.grdIncomeSetAsides, 2, QStringLiteral("60"));
    QApplication::processEvents();
    typeInto(window.grdOtherSetAsides, 1, QStringLiteral("Veterans 55+"));
    QApplication::processEvents();
    EXPECT_EQ(stored("Income"), QStringList({"40", "5", "60"}));
    EXPECT_EQ(stored("Other"), QStringList({"Senior", "Veterans 55+"}));

    // Editing an existing row replaces its type: "5" becomes "50" and no row is added.
    typeInto(window.grdIncomeSetAsides, 1, QStringLiteral("50"));
    QApplication::processEvents();
    EXPECT_EQ(stored("Income"), QStringList({"40", "50", "60"}));

    ui->expectMsgBox(ui::vbOK, QStringLiteral("The Set Aside '40' is already in the list."),
                     QStringLiteral("Set Aside Not Saved"));
    // "40" would duplicate row 0, so the message appears, nothing is stored and the cell goes back
    // to "50".
    typeInto(window.grdIncomeSetAsides, 1, QStringLiteral("40"));
    QApplication::processEvents();
    EXPECT_EQ(stored("Income"), QStringList({"40", "50", "60"}));
    EXPECT_EQ(column(window.grdIncomeSetAsides), QStringList({"40", "50", "60", ""}));

    // An income type holds at most two digits.
    window.grdIncomeSetAsides->setCurrentCell(3, 0);
    // Row 3 is the empty row. Its line editor's validator refuses three digits and any non-digit,
    // such as "8%", and accepts "80".
    window.grdIncomeSetAsides->editItem(window.grdIncomeSetAsides->item(3, 0));
    auto* editor = window.grdIncomeSetAsides->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->validator(), nullptr);
    int at = 0;
    QString text = QStringLiteral("123");
    EXPECT_EQ(editor->validator()->validate(text, at), QValidator::Invalid);
    text = QStringLiteral("8%");
    EXPECT_EQ(editor->validator()->validate(text, at), QValidator::Invalid);
    text = QStringLiteral("80");
    EXPECT_EQ(editor->validator()->validate(text, at), QValidator::Acceptable);
    expectNothingCutOff(window);
    window.cmdOKCancel[0]->click();
    EXPECT_FALSE(window.isVisible());
}

// The question names one type, and exactly that one goes.
TEST_F(SetAsideTypes, DeleteRemovesExactlyTheConfirmedType) {
    execute(QStringLiteral("DELETE FROM [cd_SetAsidesTypes]"));
    execute(
        QStringLiteral("INSERT INTO [cd_SetAsidesTypes] VALUES ('Income', '30'), ('Income', '40'), "
                       "('Income', '50'), ('Other', '40')"));
    frmAddEditSetAsideType window;
    window.show();
    window.grdIncomeSetAsides->selectRow(0);
    // The current cell, not the selected row, picks the type: row 1 is "40" in the order 30, 40,
    // 50.
    window.grdIncomeSetAsides->setCurrentCell(1, 0);
    // Answering No leaves every type in place. An Income type is named with a % sign.
    ui->expectMsgBox(ui::vbNo, QStringLiteral("Are you sure you want to delete the '40%' Set Aside?"),
                     QStringLiteral("Verify Deletion"));
    window.cmdDeleteSetAside[0]->click();
    EXPECT_EQ(stored("Income"), QStringList({"30", "40", "50"}));

    ui->expectMsgBox(ui::vbYes, QStringLiteral("'40%'"));
    window.cmdDeleteSetAside[0]->click();
    EXPECT_EQ(stored("Income"), QStringList({"30", "50"}));
    // The deletion is limited to its class: the Other list's "40" stays.
    EXPECT_EQ(stored("Other"), QStringList({"40"})) << "the other list's type of the same text stays";

    window.grdOtherSetAsides->setCurrentCell(0, 0);
    // An Other type is named without the % sign.
    ui->expectMsgBox(ui::vbYes, QStringLiteral("Are you sure you want to delete the '40' Set Aside?"));
    window.cmdDeleteSetAside[1]->click();
    EXPECT_TRUE(stored("Other").isEmpty());
    window.grdOtherSetAsides->setCurrentCell(0, 0);
    // No message box is queued here, so the click must ask nothing.
    window.cmdDeleteSetAside[1]->click();  // the empty row: nothing to delete, nothing asked
    window.reject();
    EXPECT_FALSE(window.isVisible());
}
