#pragma once
// The technical-support window: the user's contact data, the kinds of request, the problem, two
// request lists (report files of earlier years to be sent, properties to add to the state's list),
// three information panes and the support documents. "Request Support " writes the request into a
// copy of the support database named after the user (the ticket file) and uploads it.
//
// The request lists live in TechSupport.dat of the program folder, emptied each time the window
// opens. Split by concern: frmTechSupport.cpp (opening, contact fields, request boxes, panes,
// closing), frmTechSupport_layout.cpp and frmTechSupport_panels.cpp (controls),
// frmTechSupport_send.cpp (the send), frmTechSupport_ctcac.cpp (the CTCAC# checks),
// frmTechSupport_lists.cpp (the request lists).

#include <QDialog>
#include <array>
#include <map>

#include "platform/db/database.h"
#include "support/requestlists.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class QTableWidget;
class QTableWidgetItem;

class frmTechSupport : public QDialog {
public:
    explicit frmTechSupport(QWidget* parent = nullptr);

    // The CTCAC# checks of the two request panels, on the entry mEntrySource names.
    bool mFormatPIN_Historical();
    bool mFormatPIN_CAProps();

    // Handlers.
    void txtUserInfo_GotFocus(int index);
    void txtUserInfo_LostFocus(int index);
    void chkIssues_Click(int index);
    void cmdHowTo_Click(int index);
    void cmdReadMe_Click(int index);
    void cmdCloseFraReadme_Click();
    void cmdReadThis_Click(int index);
    void cmdStreetOnly_Click(int index);
    void cmdOkCancel_Click(int index);
    void txtHistoricalData_Change(int index);
    void txtHistoricalData_GotFocus(int index);
    void cmdAddDBProp_Click();
    void cmdAddHistoricalProp_Click();
    void cmdDeleteCAProps_Click();
    void cmdDeleteHistoricalProp_Click();
    void grdHistorical_Click();

    bool ticketSent() const { return mTicketSent; }
    const QString& ticketFileName() const { return mTicketFileName; }
    const QString& entrySource() const { return mEntrySource; }

    // Main area.
    QWidget* fraMain = nullptr;
    QLabel* lblHeading = nullptr;
    QGroupBox* fraUserInfo = nullptr;
    std::array<QLineEdit*, 11> txtUserInfo{};
    QLabel* lblRequired = nullptr;
    QGroupBox* fraOptions = nullptr;
    std::array<QCheckBox*, 5> chkIssues{};  // 1 to 4
    std::map<int, QPushButton*> cmdReadMe;
    std::map<int, QPushButton*> cmdReadThis;
    std::map<int, QPushButton*> cmdHowTo;
    std::array<QPushButton*, 2> cmdPending{};
    QLabel* lblProblems = nullptr;
    QPlainTextEdit* txtProblems = nullptr;
    // Side bar.
    QWidget* fraSideBar = nullptr;
    std::array<QPushButton*, 2> cmdOkCancel{};
    // Information pane.
    QGroupBox* fraReadMeText = nullptr;
    QLabel* lblReadMeTopic = nullptr;
    std::array<QPlainTextEdit*, 3> txtReadMeSoftware{};
    QPushButton* cmdCloseFraReadme = nullptr;
    // Request panels.
    QGroupBox* fraHistorical_DBProps = nullptr;
    QGroupBox* fraAddCAProperty = nullptr;
    std::array<QLineEdit*, 12> txtHistoricalData{};
    std::map<int, QPlainTextEdit*> txtHistorical;  // 6: how the zipped files are to be sent
    std::array<QPushButton*, 2> cmdStreetOnly{};
    QLineEdit* txt5060 = nullptr;
    QPushButton* cmdAddDBProp = nullptr;
    QPushButton* cmdAddHistoricalProp = nullptr;
    QPushButton* cmdDeleteCAProps = nullptr;
    QPushButton* cmdDeleteHistoricalProp = nullptr;
    QPushButton* cmdCAPropsRows = nullptr;
    QPushButton* cmdHistoricalRows = nullptr;
    QLabel* lblCAPropsCaption = nullptr;  // the grid's caption bar
    QLabel* lblHistoricalCaption = nullptr;
    QTableWidget* grdCAProps = nullptr;
    QTableWidget* grdHistorical = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of a request panel the shared procedures work on.
    struct Panel {
        requestlists::List list;
        QGroupBox* frame;
        QTableWidget* grid;
        QLabel* caption;
        QPushButton* add;
        QPushButton* remove;
        QPushButton* rows;
        QLineEdit* ctcac;
        int pending;  // index of its pending mark
        int twipsWide;
    };
    Panel historicalPanel() const;
    Panel caPropsPanel() const;
    Panel panelOf(requestlists::List list) const;

    void buildControls();
    void buildContactFrame(QWidget* parent);
    void buildOptionsFrame(QWidget* parent);
    void buildSideBar(QWidget* parent);
    void buildReadMePane(QWidget* parent);
    void buildHistoricalPanel(QWidget* parent);
    void buildAddPropertyPanel(QWidget* parent);
    QTableWidget* buildRequestGrid(QWidget* parent, requestlists::List list, const char* name);
    void connectControls();
    void Form_Load();
    void sizeTo(int twipsWide, int twipsHigh);
    void placeReadMePane();

    // The send.
    void mTechSupportTicketSent();
    bool checkRequest();
    bool writeTicket();
    void uploadTicket();

    // The CTCAC# check of one panel (shared by both).
    bool formatPIN(const Panel& panel);

    // The request lists.
    void openPanel(const Panel& panel, QWidget* focus);
    void closePanel(const Panel& panel);
    void loadGrid(const Panel& panel);
    int gridRows(const Panel& panel) const;
    void showRowCount(const Panel& panel);
    QStringList entryTexts() const;
    bool refuseEmptyField(requestlists::List list);
    bool refuseDuplicate(const Panel& panel);
    void addRequest(const Panel& panel);
    void deleteRequest(const Panel& panel);
    void gridCellEdited(requestlists::List list, QTableWidgetItem* item);
    bool beforeUpdate(const Panel& panel);
    void clearList(int issue);

    db::Database master_;
    bool unusable_ = false;  // the support database could not be opened: the window closes
    int loadingGrid_ = 0;    // >0 while the program fills a grid
    bool mTicketSent = false;
    QString mTicketFileName;
    bool mRequestPanelOpened = false;
    QString mEntrySource;
    QString mEnteredCTCAC;
    bool mCTCACHasLetters = false;
    QString lastConnectError_;
    QString lastUploadError_;
    QStackedLayout* pages_ = nullptr;
};
