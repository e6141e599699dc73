#include "reports/frmPrintReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/global_qt.h"
#include "common/globals.h"
#include "common/guidedocument.h"
#include "errortrap/modZizeVedi.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "reports/reportlinks.h"

namespace {

// Keys that a year list lets through: they move the focus, answer the window's buttons or open
// the list; every other key is dropped, so a year can only be picked, never typed.
bool keyPassesYearList(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_F4:
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
            return key.modifiers() & Qt::AltModifier;
        default:
            return false;
    }
}

}  // namespace

frmPrintReport::frmPrintReport(QWidget* parent, HomePropertyList properties)
    : QDialog(parent), properties_(std::move(properties)) {
    setObjectName(QStringLiteral("frmPrintReport"));
    setWindowTitle(QStringLiteral("View/Print Reports"));
    // A fixed border without minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
    connectHandlers();
    Form_Load();
}

void frmPrintReport::connectHandlers() {
    for (int i = 0; i < static_cast<int>(cmdOKCancel.size()); ++i) {
        connect(cmdOKCancel[i], &QPushButton::clicked, this, [this, i] { cmdOkCancel_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(chkHUDReport.size()); ++i) {
        connect(chkHUDReport[i], &QCheckBox::clicked, this, [this, i] { chkHUDReport_Click(i); });
    }
    for (int i = 0; i < static_cast<int>(cmdHelp.size()); ++i) {
        connect(cmdHelp[i], &QPushButton::clicked, this, [this, i] { cmdHelp_Click(i); });
    }
    connect(cmdCAHelp, &QPushButton::clicked, this, &frmPrintReport::cmdCAHelp_Click);
    for (QComboBox* list : {cboHUDYear, cbo538Year}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
    }
}

void frmPrintReport::Form_Load() {
    FS_TRAP("frmPrintReport", "Sub Form_Load");
    try {
        const bool caMode = gPrintReportMode == QLatin1String("CA");
        fraRAZReport->setVisible(!caMode);
        fraHUDReport->show();
        applySinglePropertyRule();
        fillYearLists();
        optAllOrProperty[1]->setToolTip(properties_.currentProjectID);
        optAllOrProperty[1]->setText(properties_.currentProjectID);
        adjustSize();
        gRemoveCloseMenu(*this, false);  // it closes through its Close button alone
    } catch (...) {
        fsTrap.error();
    }
}

// The HUD list starts at the reporting year, then the years two to eleven before this one; the 538
// list shows this year and offers the eleven before it.
void frmPrintReport::fillYearLists() {
    const int thisYear = appclock::today().year();
    cboHUDYear->addItem(gReportingYear);
    for (int back = 2; back <= 11; ++back) {
        cboHUDYear->addItem(QString::number(thisYear - back));
    }
    cboHUDYear->setEditText(gReportingYear);
    for (int back = 1; back <= 11; ++back) {
        cbo538Year->addItem(QString::number(thisYear - back));
    }
    cbo538Year->setEditText(QString::number(thisYear));
}

// Sets the two options; both unset is a state that auto-exclusive buttons refuse, so exclusivity
// is lifted while they are set.
void frmPrintReport::setPropertyChoice(bool selected, bool all, bool enabled) {
    for (QRadioButton* option : optAllOrProperty) {
        option->setAutoExclusive(false);
    }
    optAllOrProperty[1]->setChecked(selected);
    optAllOrProperty[0]->setChecked(all);
    for (QRadioButton* option : optAllOrProperty) {
        option->setAutoExclusive(true);
    }
    optAllOrProperty[0]->setEnabled(enabled && properties_.rows != 1);
    optAllOrProperty[1]->setEnabled(enabled);
}

// With one property listed, the reports are that property's.
void frmPrintReport::applySinglePropertyRule() {
    if (properties_.rows == 1) {
        setPropertyChoice(true, false, true);
    }
}

void frmPrintReport::chkHUDReport_Click(int) {
    const bool anyChecked =
        std::any_of(chkHUDReport.begin(), chkHUDReport.end(), [](const QCheckBox* box) { return box->isChecked(); });
    if (!anyChecked) {
        setPropertyChoice(false, false, false);
    } else if (!optAllOrProperty[0]->isChecked() && !optAllOrProperty[1]->isChecked()) {
        setPropertyChoice(true, false, true);
    }
    applySinglePropertyRule();
}

void frmPrintReport::cmdHelp_Click(int index) {
    if (index == 1) {
        gOpenGuideDocument(QStringLiteral("Reports.pdf"));
    } else if (index == 0) {
        ui::shellOpen(reportlinks::kTrainingVideos);
    }
}

void frmPrintReport::cmdCAHelp_Click() {
    ui::msgBox(QStringLiteral("For the 2013 and 2014 data collection cycle you'll need to run a separate report for "
                              "each year."),
               ui::vbOKOnly | ui::vbInformation, QStringLiteral("Report Help"));
}

bool frmPrintReport::eventFilter(QObject* watched, QEvent* event) {
    const bool yearList = watched == cboHUDYear || watched == cbo538Year || watched == cboHUDYear->lineEdit() ||
                          watched == cbo538Year->lineEdit();
    if (yearList && event->type() == QEvent::KeyPress) {
        return !keyPassesYearList(static_cast<const QKeyEvent&>(*event));
    }
    if (yearList && event->type() == QEvent::FocusIn) {
        QWidget* list = watched == cboHUDYear || watched == cboHUDYear->lineEdit() ? cboHUDYear : cbo538Year;
        QTimer::singleShot(0, list, [list] { gSelText(list); });
    }
    return QDialog::eventFilter(watched, event);
}
