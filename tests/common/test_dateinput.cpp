// The date prompt offscreen, driven through the scripted modal windows.
#include "common/frmDateInput.h"
#include "common/global_dates.h"
#include "common/globals.h"
#include "platform/clock.h"
#include "support/layout_checks.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void type(frmDateInput& form, const QString& text) {
    // Sets the text directly, with no keystrokes, so leaving the box has to be sent separately.
    form.txtDate->setText(text);
}

void leaveTheBox(frmDateInput& form) {
    // Sends a focus-out straight to the box, so the form's handling of leaving the box runs
    // offscreen without real focus moving.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.txtDate, &focusOut);
}

void press(QWidget* target, int key) {
    // Only the key press is sent, with no release.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
}

frmDateInput& asDateInput(QDialog& dialog) {
    // Assumes the modal dialog handed to the script is the frmDateInput that ask opened.
    return static_cast<frmDateInput&>(dialog);
}

std::optional<QDate> askStartDate() {
    return frmDateInput::ask("Enter Report Date", "Enter a Reporting Period START Date", "Report START Date:");
}

}  // namespace

TEST(DateInput, ReadsTypedDatesMonthFirstAndKeepsFourDigitYears) {
    // The clock is fixed to 2026-03-01. "3/7" takes the year 2026, "3/7/24" reads as 2024, and
    // "3/7/35" reads as 1935.
    appclock::setNow([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 0)); });
    struct Case {
        const char* typed;
        QDate expected;  // invalid: not a date
    };
    const Case cases[] = {
        {"3/7/2035", QDate(2035, 3, 7)},   {"03-07-2035", QDate(2035, 3, 7)}, {"3.7.2024", QDate(2024, 3, 7)},
        {"3/7/24", QDate(2024, 3, 7)},     {"3/7/35", QDate(1935, 3, 7)},     {"12/30/1899", QDate(1899, 12, 30)},
        {"3/7", QDate(2026, 3, 7)},        {"2035-03-07", QDate(2035, 3, 7)}, {"March 7, 2035", QDate(2035, 3, 7)},
        {" 3/7/2035 ", QDate(2035, 3, 7)}, {"7-Mar-2035", QDate(2035, 3, 7)}, {"2/30/2024", QDate()},
        {"13/1/2024", QDate()},            {"3/7-2024", QDate()},             {"", QDate()},
        {"soon", QDate()},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> parsed = parseTypedDate(QString::fromUtf8(c.typed));
        EXPECT_EQ(parsed.value_or(QDate()), c.expected) << c.typed;
    }
    // Clears the clock override so later tests do not see the fixed time.
    appclock::setNow({});
}

TEST(DateInput, TheCallersCaptionsAreShownAndAFourDigitYearSurvivesLeavingTheBox) {
    ScriptedUiScope ui;
    // The script runs while ask is showing the dialog modally. ask returns only after the script
    // closes it.
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        frmDateInput& form = asDateInput(dialog);
        EXPECT_EQ(form.windowTitle(), "Enter Report Date");
        EXPECT_EQ(form.fraStatusChange->title(), "Enter a Reporting Period START Date");
        EXPECT_EQ(form.lblReportDate->text(), "Report START Date:");
        EXPECT_TRUE(form.lblReportDate->isVisible());
        expectNothingCutOff(form);
        EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        type(form, "3/7/2035");
        leaveTheBox(form);
        // Leaving the box rewrites the date as month-day-year with zero padding and the full
        // four-digit year.
        EXPECT_EQ(form.txtDate->text(), "03-07-2035");
        form.cmdOKCancel[0]->click();
    }));
    // Resets the global so the check below shows that ask itself wrote the date.
    gInputDate = QDate();
    EXPECT_EQ(askStartDate(), QDate(2035, 3, 7));
    EXPECT_EQ(gInputDate, QDate(2035, 3, 7));
}

TEST(DateInput, EnterInTheBoxPressesOK) {
    ScriptedUiScope ui;
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        frmDateInput& form = asDateInput(dialog);
        type(form, "3/7/2024");
        press(form.txtDate, Qt::Key_Return);
    }));
    EXPECT_EQ(askStartDate(), QDate(2024, 3, 7));
}

TEST(DateInput, AnEmptyBoxIsRefusedAndTheDialogStaysOpen) {
    ScriptedUiScope ui;
    ui->expectModal(ScriptedUi::shown([](QDialog& dialog) {
        frmDateInput& form = asDateInput(dialog);
        // OK with an empty box raises the "valid date" message registered below and leaves the
        // dialog open for a second try.
        form.cmdOKCancel[0]->click();
        EXPECT_TRUE(form.isVisible());
        type(form, "7/4/2025");
        form.cmdOKCancel[0]->click();
    }));
    ui->expectMsgBox(ui::vbOK, "Please enter a valid date.");
    EXPECT_EQ(askStartDate(), QDate(2025, 7, 4));
    // Only one message was shown, so the second OK was accepted.
    EXPECT_EQ(ui->messageTexts(), QStringList{"Please enter a valid date."});
}

TEST(DateInput, CancelIsToldApartFromEveryTypedDate) {
    struct Case {
        const char* name;
        std::function<void(frmDateInput&)> close;
        std::optional<QDate> expected;
    };
    const Case cases[] = {
        {"Cancel with a date typed",
         [](frmDateInput& form) {
             type(form, "3/7/2024");
             form.cmdOKCancel[1]->click();
         },
         std::nullopt},
        {"Esc", [](frmDateInput& form) { press(form.txtDate, Qt::Key_Escape); }, std::nullopt},
        {"the date the old prompt used for Cancel",
         [](frmDateInput& form) {
             type(form, "12/30/1899");
             form.cmdOKCancel[0]->click();
         },
         QDate(1899, 12, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scope per case keeps one case's unmet scripts from carrying over into the next.
        ScriptedUiScope ui;
        ui->expectModal(ScriptedUi::shown([&c](QDialog& dialog) { c.close(asDateInput(dialog)); }));
        // Preset to a valid date, so a Cancel that does not clear it to an invalid QDate would
        // fail the check.
        gInputDate = QDate(2000, 1, 1);
        EXPECT_EQ(askStartDate(), c.expected);
        EXPECT_EQ(gInputDate, c.expected.value_or(QDate()));
    }
}
