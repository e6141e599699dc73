// The program's own message boxes and save dialog (the Qt backend of platform/ui), shown
// offscreen: a long path in a message shows whole, and the save dialog never asks before a file
// is replaced (the windows that use it ask themselves).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui_qt.h"

namespace {

TEST(QtMessageBox, ALongNameOrPathShowsWhole) {
    const QString path = QStringLiteral("/srv/reports/") + QString(150, QLatin1Char('x')) +
                         QStringLiteral("/Magnolia_Apartments_and_Riverview_Estates_Phase_II_2024.raz");
    const QString text = QStringLiteral("The report file '") + path + QStringLiteral("' cannot be found.");
    const auto box = ui::makeMessageBox(text, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Not Found"), nullptr);
    box->show();
    QCoreApplication::processEvents();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), text) << "the text itself is unchanged";
    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "no part is wider than the box";
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line is shown";
    EXPECT_LE(box->width(), QApplication::primaryScreen()->availableGeometry().width());
    box->hide();
}

TEST(QtSaveDialog, AnExistingFileIsReturnedWithoutAQuestion) {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("Oak.raz")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const auto dialog = ui::makeSaveDialog(
        {QString(), dir.path(), QString(), QStringLiteral("Veltrane Report File (*.raz)")}, nullptr);
    dialog->show();
    QCoreApplication::processEvents();
    auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(typed, nullptr);
    typed->setText(QStringLiteral("Oak.raz"));  // the user types the name of a file that is there

    // A question the dialog might ask is recorded and answered No.
    QStringList asked;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&asked] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                asked << box->text();
                box->reject();
            }
        }
    });
    watcher.start();
    static_cast<QDialog*>(dialog.get())->accept();  // the Save button
    watcher.stop();

    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{existing.fileName()});
}

}  // namespace
