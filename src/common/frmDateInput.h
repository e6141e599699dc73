#pragma once
// The date prompt: asks for one date. The caller sets the captions, shows it modally and reads the
// answer: the date typed, or nothing after Cancel (or Esc). gInputDate gets the same answer, an
// invalid date after Cancel.

#include <QDate>
#include <QDialog>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDateInput : public QDialog {
public:
    explicit frmDateInput(QWidget* parent = nullptr);

    // Sets the captions as the reporting-period prompts use them, shows the prompt modally with no
    // owner, and returns the date typed, or nothing when the user cancelled.
    static std::optional<QDate> ask(const QString& caption, const QString& frameCaption, const QString& labelCaption);

    // The date accepted by OK; nothing before it and after Cancel.
    const std::optional<QDate>& inputDate() const { return inputDate_; }

    void cmdOkCancel_Click(int index);
    void txtDate_LostFocus();

    void reject() override;

    QGroupBox* fraStatusChange = nullptr;
    QLabel* lblReportDate = nullptr;
    QLineEdit* txtDate = nullptr;
    std::array<QPushButton*, 2> cmdOKCancel{};  // [0] OK (Enter), [1] Cancel (Esc); objectNames "cmdOKCancel[0]", "[1]"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void acceptTypedDate();

    std::optional<QDate> inputDate_;
};
