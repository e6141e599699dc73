// The shared procedures that act on windows and fields, on real widgets offscreen.
#include "common/global_qt.h"
#include "common/global_system.h"
#include "common/globals.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

TEST(SelText, SelectsFromTheStartUpToTheHundredthCharacter) {
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* longText = new QLineEdit(QString(150, QLatin1Char('a')), &form);
    auto* shortText = new QLineEdit("Oak Court", &form);
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->setEditText("Maple");
    layout->addWidget(longText);
    layout->addWidget(shortText);
    layout->addWidget(combo);

    gSelText(longText);
    EXPECT_EQ(longText->selectionStart(), 0);
    EXPECT_EQ(longText->selectedText().size(), 100);
    gSelText(shortText);
    EXPECT_EQ(shortText->selectedText(), "Oak Court");
    gSelText(combo);
    EXPECT_EQ(combo->lineEdit()->selectedText(), "Maple");
    gSelText(&form);  // no text selection: nothing happens
}

namespace {

// Delivers a close as the window manager's close command does: to the form's native window, which
// hands it on to the form as a spontaneous close. True when the form accepted it.
bool windowManagerClose(QWidget& form) {
    QCloseEvent close;
    QApplication::sendEvent(form.windowHandle(), &close);
    return close.isAccepted();
}

}  // namespace

TEST(RemoveCloseMenu, TakesTheCloseButtonAwayAndRefusesTheWindowManagersClose) {
    QDialog form;
    form.show();
    gRemoveCloseMenu(form, false);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form.isVisible());

    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_FALSE(windowManagerClose(form)) << "the window manager's close command is refused";
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.close()) << "the form's own close still works";
    form.show();

    gRemoveCloseMenu(form, true);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(windowManagerClose(form));
    EXPECT_FALSE(form.isVisible());
}

TEST(WindowsVersion, NamesTheOperatingSystem) {
    const QString name = gGetWindowsVersion();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.startsWith("Unable")) << name.toStdString();
}

TEST(CloseWindowByTitle, HasNothingToCloseAndLeavesTheFlag) {
    gCloseWindowTitle = "PropertyIssues.pdf";
    gWindowClosed = false;
    gCloseWindowByTitle();
    EXPECT_FALSE(gWindowClosed);
}
