// The transfer log window: every row, newest first, the newest selected.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/globals.h"
#include "filetransfer/frmTransferLog.h"
#include "filetransfer/transferlog.h"
#include "platform/datagrid_qt.h"
#include "support/fixed_clock.h"
#include "transfer_fixture.h"

namespace {

class LogWindow : public TransferTest {
public:
    // Every test in this fixture runs with the log mode set to "Transfer", and the titles expected
    // below are checked under that mode.
    LogWindow() { gTransferLogMode = QStringLiteral("Transfer"); }
    // Writes three rows to the transfer log. Two are stamped 26 Aug at 9:00 and one success is
    // stamped 27 Aug at 15:04:05, so newest-first order puts the success on top.
    void addRows() {
        const transferlog::SendNames names{QStringLiteral("Oak Court"), QStringLiteral("Oak {[CA] Sent- x}"),
                                           QStringLiteral(".zip"), false};
        db::Database log = transferlog::openTransferLog();
        {
            FixedClock at(QDateTime(QDate(2025, 8, 26), QTime(9, 0, 0)));
            transferlog::addNoConnectionRow(log, names, QStringLiteral("Connection refused(7)"));
            transferlog::addCompressionFailureRow(log, names);
        }
        FixedClock at(QDateTime(QDate(2025, 8, 27), QTime(15, 4, 5)));
        transferlog::addSuccessRow(log, names, QStringLiteral("Oak"), QStringLiteral("00:00:12"));
    }
};

TEST_F(LogWindow, ListsEveryRowNewestFirst) {
    addRows();
    frmTransferLog window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Veltrane Report File Transfer Log");
    EXPECT_EQ(window.lblDisplay->text(), "Veltrane Report File Transfer Log");
    DataGrid& grid = *window.grdTransfers;
    ASSERT_EQ(grid.rows(), 3);
    QStringList captions;
    for (int c = 0; c < grid.columns(); ++c) {
        captions << grid.columnCaption(c);
    }
    EXPECT_EQ(captions, (QStringList{"Date/Time", "Status", "Report File Name", "Name of File Sent", "Properties Sent",
                                     "Failure Reason", "Transmit Time"}));
    // Row 0 is the success written under the later clock, and its cell shows both the date and the
    // time.
    EXPECT_EQ(grid.records().displayText(0, 0), "8/27/2025 3:04:05 PM");
    EXPECT_EQ(grid.records().displayText(0, 1), "Success");
    EXPECT_EQ(grid.records().displayText(1, 1), "No Connection");
    // Row 2 is the compression-failure row, and it shows its date with no time.
    EXPECT_EQ(grid.records().displayText(2, 0), "8/26/2025");
    EXPECT_EQ(grid.records().displayText(2, 1), "PSI Failure");
    // The bookmark sits on row 0, so the newest row is the one selected when the window opens.
    EXPECT_EQ(grid.bookmark(), 0);
}

// No rows are added, so the grid must still show with zero rows, Print is the default button, and
// Escape alone hides the window.
TEST_F(LogWindow, AnEmptyLogOpensEmptyAndEscCloses) {
    frmTransferLog window;
    window.show();
    EXPECT_EQ(window.grdTransfers->rows(), 0);
    EXPECT_TRUE(window.grdTransfers->isVisible());
    EXPECT_TRUE(window.cmdPrint->isDefault());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &esc);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
