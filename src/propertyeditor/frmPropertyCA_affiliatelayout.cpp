// The affiliate tabs of the California property editor: the marker bars above the tabs, one tab per
// kind with its list, its read-only details and its New, Edit and Delete buttons, and the help.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

#include "common/fieldcolours_qt.h"
#include "platform/formbuild_qt.h"
#include "propertyeditor/catexts.h"
#include "propertyeditor/frmPropertyCA.h"
#include "propertyeditor/propertyform_qt.h"

using affiliates::Kind;
using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// Holds the text of one affiliate tab. boxPrefix is joined to each detail suffix to name that
// tab's boxes, zipLength bounds its zip box, and tips follow the New, Edit, Delete order.
struct CATabLayout {
    const char* caption;
    const char* frame;
    const char* list;
    const char* nameCaption;
    const char* hint;
    const char* boxPrefix;  // "txtMngmnt": txtMngmntAddress, txtMngmntCity, ...
    int zipLength;
    const char* tips[3];
};

// Indexed by tab position: 0 is Management, 1 Owner, 2 General Partner, which are the only values
// buildAffiliateArea and buildAffiliatePage pass. The array is built once, on the first call.
const CATabLayout& caTabLayout(int tabIndex) {
    static const CATabLayout layouts[] = {
        {"&Management",
         "fraMngmntComp",
         "dboMngmntCompany",
         "Mngmnt Agent:",
         "Select a Managment Company from this drop down list or add a new one",
         "txtMngmnt",
         15,
         {"ADD a NEW Management Company", "CHANGE the CURRENT Management Company",
          "DELETE the CURRENT Management Company"}},
        {"&Owner",
         "fraOwner",
         "dboOwner",
         "Owner Name:",
         "Select an Owner from this drop down list or add a new one",
         "txtOwner",
         12,
         {"ADD a NEW Owner", "CHANGE the CURRENT Owner", "DELETE the CURRENT Owner"}},
        {"Managing &General Partner",
         "Frame2",
         "dboGeneralPartner",
         "General Partner:",
         "Select a Managing General Partner from this drop down list or add a new one",
         "txtGenPart",
         12,
         {"ADD a NEW Gen Partner", "CHANGE the CURRENT  Gen Partner", "DELETE the CURRENT  Gen Partner"}},
    };
    return layouts[tabIndex];
}

struct CADetailBox {
    const char* suffix;
    const char* caption;
    int maxLength;  // 0: the tab's zip length
};
// This order fixes each detail box's index: 0 address, 1 city, 2 state, 3 zip, 4 contact, 5 phone,
// 6 email. buildAffiliatePage's layout and its std::tie assignments rely on it.
constexpr CADetailBox kCADetails[7] = {{"Address", "Address:", 75},
                                       {"City", "City:", 50},
                                       {"State", "St:", 2},
                                       {"Zip", "Zip:", 0},
                                       {"FullName", "Primary Contact:", 50},
                                       {"Phone", "Ph:", 25},
                                       {"Email", "eMail Address:", 50}};

// Detail boxes are display-only: read-only, frameless, unfocusable, with a button-coloured
// background. For example, prefix "txtOwner" with "Zip" gives txtOwnerZip, limited to 12
// characters, while the management zip allows 15.
QLineEdit* caDetailBox(QWidget* parent, const CATabLayout& layout, int index) {
    const CADetailBox& d = kCADetails[index];
    auto* box = named(new QLineEdit(parent), QLatin1String(layout.boxPrefix) + QLatin1String(d.suffix));
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMaxLength(d.maxLength == 0 ? layout.zipLength : d.maxLength);
    gSetFieldBackground(*box, QPalette::Button);
    return box;
}

// A list whose drop-down shows the affiliate's name, its hidden key and its contact.
QComboBox* caAffiliateList(QWidget* parent, const CATabLayout& layout) {
    auto* list = named(new QComboBox(parent), QLatin1String(layout.list));
    // The list is editable, but NoInsert keeps typed text from being added as a new item.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // A table view replaces the usual popup list, with whole-row selection, no row numbers, and
    // columns stretched across a minimum width.
    auto* view = new QTableView(list);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->setMinimumWidth(px(6000));
    list->setView(view);
    return list;
}

}  // namespace

// Builds three fixed marker bars above the tabs, then one page per tab in layout order, then a
// right-aligned Help button. kindOfTab(i) has to give the kind that buildAffiliatePage maps back
// to the same i.
QWidget* frmPropertyCA::buildAffiliateArea() {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* bars = new QHBoxLayout;
    bars->setSpacing(px(60));
    for (int i = 0; i < 3; ++i) {
        shpHUDBar[static_cast<std::size_t>(i)] = named(new QFrame(area), indexed("shpHUDBar", i));
        shpHUDBar[static_cast<std::size_t>(i)]->setFixedSize(px(1755), px(135));
        bars->addWidget(shpHUDBar[static_cast<std::size_t>(i)]);
    }
    bars->addStretch(1);
    column->addLayout(bars);

    tabAffiliates = named(new QTabWidget(area), QStringLiteral("tabAffiliates"));
    for (int i = 0; i < 3; ++i) {
        // Each tab's caption comes from the same layout entry as its page, so the two always
        // match.
        tabAffiliates->addTab(buildAffiliatePage(kindOfTab(i)), QString::fromLatin1(caTabLayout(i).caption));
    }
    column->addWidget(tabAffiliates, 1);
    cmdAffiliateHelp = named(new QPushButton(QStringLiteral("Help"), area), QStringLiteral("cmdAffiliateHelp"));
    cmdAffiliateHelp->setFixedWidth(px(900));
    column->addWidget(cmdAffiliateHelp, 0, Qt::AlignRight);

    // The help lies over the tabs while it is open.
    txtAffiliateHelp = named(new QPlainTextEdit(catext::affiliateHelp(), this), QStringLiteral("txtAffiliateHelp"));
    txtAffiliateHelp->setReadOnly(true);
    txtAffiliateHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAffiliateHelp->hide();
    return area;
}

QWidget* frmPropertyCA::buildAffiliatePage(Kind kind) {
    // Reverses the tab order, kind to position: MngmntComp 0, Owner 1, GenPartner 2.
    const int tabIndex = kind == Kind::MngmntComp ? 0 : kind == Kind::Owner ? 1 : 2;
    const CATabLayout& layout = caTabLayout(tabIndex);
    auto* page = named(new QWidget, QLatin1String(layout.frame));
    auto* grid = new QGridLayout(page);
    // Row 0 holds the red hint across columns 1 to 5. Row 1 holds the bold name caption and the
    // list, which spans the same columns.
    QLabel* hint = propertyform::redNote(page, QString::fromLatin1(layout.hint));
    hint->setWordWrap(false);
    grid->addWidget(hint, 0, 1, 1, 5);
    auto* nameCaption = caption(page, QString::fromLatin1(layout.nameCaption));
    propertyform::makeBold(nameCaption);
    grid->addWidget(nameCaption, 1, 0);
    QComboBox* list = caAffiliateList(page, layout);
    grid->addWidget(list, 1, 1, 1, 5);

    std::array<QLineEdit*, 7> boxes{};
    for (int i = 0; i < 7; ++i) {
        boxes[static_cast<std::size_t>(i)] = caDetailBox(page, layout, i);
    }
    // The two-letter state box is centred and narrowed so it does not stretch like the other
    // boxes.
    boxes[2]->setAlignment(Qt::AlignCenter);
    boxes[2]->setFixedWidth(px(500));
    grid->addWidget(caption(page, QStringLiteral("Address:")), 2, 0);
    grid->addWidget(boxes[0], 2, 1, 1, 5);
    propertyform::cityStateZip(grid, 3, page, boxes[1], boxes[2], boxes[3]);
    grid->addWidget(caption(page, QStringLiteral("Primary Contact:")), 4, 0);
    grid->addWidget(boxes[4], 4, 1, 1, 2);
    grid->addWidget(caption(page, QStringLiteral("Ph:")), 4, 3);
    grid->addWidget(boxes[5], 4, 4, 1, 2);
    grid->addWidget(caption(page, QStringLiteral("eMail Address:")), 5, 0);
    grid->addWidget(boxes[6], 5, 1, 1, 5);
    // Spare width goes to columns 1 and 5 in a 3 to 2 ratio.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);

    auto* buttons = new QVBoxLayout;
    const char* captions[] = {"New", "Edit", "Delete"};
    for (int action = 0; action < 3; ++action) {
        // Buttons are numbered 3 × tab + action. The Owner tab's Edit is 4, and
        // cmdMngmntOwner_Click recovers tab 1 as 4 / 3 and Edit as 4 % 3 = 1.
        const int index = 3 * tabIndex + action;
        auto* button =
            named(new QPushButton(QString::fromLatin1(captions[action]), page), indexed("cmdMngmntOwner", index));
        button->setToolTip(QString::fromLatin1(layout.tips[action]));
        button->setAutoDefault(false);
        cmdMngmntOwner[static_cast<std::size_t>(index)] = button;
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    // The button column sits in grid column 6, spanning rows 1 to 5 beside the list and details.
    grid->addLayout(buttons, 1, 6, 5, 1);

    // Copies the page's widgets into the members for its kind, with the detail boxes assigned in
    // kCADetails order.
    switch (kind) {
        case Kind::MngmntComp:
            fraMngmntComp = page;
            dboMngmntCompany = list;
            std::tie(txtMngmntAddress, txtMngmntCity, txtMngmntState, txtMngmntZip, txtMngmntFullName, txtMngmntPhone,
                     txtMngmntEmail) = std::tie(boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6]);
            break;
        case Kind::Owner:
            fraOwner = page;
            dboOwner = list;
            std::tie(txtOwnerAddress, txtOwnerCity, txtOwnerState, txtOwnerZip, txtOwnerFullName, txtOwnerPhone,
                     txtOwnerEmail) = std::tie(boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6]);
            break;
        case Kind::GenPartner:
            Frame2 = page;
            dboGeneralPartner = list;
            std::tie(txtGenPartAddress, txtGenPartCity, txtGenPartState, txtGenPartZip, txtGenPartFullName,
                     txtGenPartPhone, txtGenPartEmail) =
                std::tie(boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6]);
            break;
    }
    return page;
}

// This reads the members buildAffiliatePage set, so it must run after buildAffiliateArea. Choosing
// from a list and editing its text both reach the affiliate handlers, as do changes to each tab's
// second and third detail boxes.
void frmPropertyCA::connectAffiliateHandlers() {
    for (Kind kind : affiliates::kAllKinds) {
        const AffiliateTab t = tab(kind);
        connect(t.list, &QComboBox::activated, this, [this, kind] { affiliateList_Choose(kind); });
        connect(t.list, &QComboBox::editTextChanged, this, [this, kind] { affiliateList_Change(kind); });
        t.list->lineEdit()->installEventFilter(this);
        for (QLineEdit* box : {t.details[1], t.details[2]}) {
            connect(box, &QLineEdit::textChanged, this, [this, kind] { affiliateList_Change(kind); });
        }
    }
    // There are nine buttons, three per tab. Each lambda captures its own index for
    // cmdMngmntOwner_Click.
    for (int i = 0; i < 9; ++i) {
        connect(cmdMngmntOwner[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdMngmntOwner_Click(i); });
    }
    connect(cmdAffiliateHelp, &QPushButton::clicked, this, [this] { cmdAffiliateHelp_Click(); });
}
