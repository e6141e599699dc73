// The property editor's affiliate tabs: the frames that show the linked owner, general partner and
// management company, and the lists that open over them to pick or maintain one.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/formbuild_qt.h"
#include "propertyeditor/frmProperty.h"
#include "propertyeditor/propertyform_qt.h"

using affiliates::Kind;
using formbuild::indexed;
using formbuild::named;
using formbuild::px;
using propertyform::caption;

namespace {

// Builds the owner and management tabs. Each tab is a QStackedWidget: page 0 holds the group boxes
// that show the linked affiliate's read-only boxes from txtProperty, and the later pages hold one
// pick list per kind, a panel with command buttons over a QTableWidget. The builders store every
// widget they make in frmProperty members (fraOwner, picOwners, grdOwners, cmdGetEntity,
// cmdClearEntity), and affiliate() hands those members back as one AffiliateControls bundle.
// connectAffiliateHandlers reads those pointers, so it has to run after both tabs are built.
// Button slots follow one scheme: 5 * kind + 0..4 for Get, Use, Add, Edit and Cancel, and 15 +
// kind for Delete.
struct PanelTexts {
    const char* panel;
    const char* grid;
    const char* title;
    QStringList columns;
};

// Owner and GenPartner return from inside the switch; MngmntComp, and any value outside the enum,
// falls through to the management texts after it.
PanelTexts panelTexts(Kind kind) {
    switch (kind) {
        case Kind::Owner:
            return {"picOwners", "grdOwners", "Current Owners", {"Legal Owner", "Address", "City", "State"}};
        case Kind::GenPartner:
            return {
                "picGenPartner", "grdGenPartners", "General Partners", {"General Partner", "Address", "City", "State"}};
        case Kind::MngmntComp:
            break;
    }
    return {"picMngmntComp",
            "grdMngmntComp",
            "Current Management Companies",
            {"Managment Company", "Address", "City", "State"}};
}

// The frame's first rows: name, the two address lines, city, state and zip.
void addressRows(QGridLayout* grid, QWidget* frame, const QString& nameCaption,
                 const std::array<QLineEdit*, propertyfields::kBoxCount>& boxes, int first) {
    // first is the txtProperty index of the name box, and the address code takes the five indexes
    // after it in order: two address lines (first + 1, + 2), city (+ 3), state (+ 4) and zip (+
    // 5).
    auto box = [&boxes](int index) { return boxes[static_cast<std::size_t>(index)]; };
    // The name's caption stands above its box: beside it, it would squeeze the frame's columns.
    grid->addWidget(caption(frame, nameCaption), 0, 0, 1, 6);
    grid->addWidget(box(first), 1, 0, 1, 6);
    // Rows 0 to 3 are filled directly and cityStateZip gets row 4; buildAffiliateFrame starts its
    // next rows at 5 on that basis.
    grid->addWidget(caption(frame, QStringLiteral("Address:")), 2, 0);
    grid->addWidget(box(first + 1), 2, 1, 1, 5);
    grid->addWidget(box(first + 2), 3, 1, 1, 5);
    propertyform::cityStateZip(grid, 4, frame, box(first + 3), box(first + 4), box(first + 5));
    // The state box, first + 4, gets a fixed width after cityStateZip has placed it, so it stays
    // narrow.
    box(first + 4)->setFixedWidth(px(500));
}

// Salutation, first, middle and last name under their column captions.
void representativeRows(QGridLayout* grid, int row, QWidget* frame, const QString& rowCaption,
                        const std::vector<QLineEdit*>& boxes) {
    auto* heading = new QHBoxLayout;
    auto* names = new QHBoxLayout;
    // heads and stretch each hold four entries, so boxes must hold at most four, in the order
    // salutation, first, middle, last.
    const char* heads[] = {"Salutation", "First", "Mid", "Last"};
    // The first and last name boxes get twice the stretch of the salutation and middle boxes, and
    // each caption gets the same stretch as its box so it stays above it.
    const int stretch[] = {1, 2, 1, 2};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        heading->addWidget(caption(frame, QString::fromLatin1(heads[i])), stretch[i]);
        names->addWidget(boxes[i], stretch[i]);
    }
    auto* title = propertyform::redNote(frame, rowCaption);
    // Word wrap stays off so the title keeps to one line across the six columns.
    title->setWordWrap(false);
    // The block uses three grid rows (title, captions, boxes), which is why the caller moves its
    // row on by 3.
    grid->addWidget(title, row, 0, 1, 6);
    grid->addLayout(heading, row + 1, 0, 1, 6);
    grid->addLayout(names, row + 2, 0, 1, 6);
}

}  // namespace

// Page 0 holds the owner and general partner frames side by side with equal stretch; pages 1 and 2
// are their lists. getEntity raises a list with setCurrentWidget, and SetupGrids("OFF") returns to
// page 0.
QWidget* frmProperty::buildOwnerTab() {
    ownerPages_ = new QStackedWidget;
    auto* frames = new QWidget;
    auto* row = new QHBoxLayout(frames);
    row->addWidget(buildAffiliateFrame(Kind::Owner, frames), 1);
    row->addWidget(buildAffiliateFrame(Kind::GenPartner, frames), 1);
    ownerPages_->addWidget(frames);
    ownerPages_->addWidget(buildAffiliatePanel(Kind::Owner, ownerPages_));
    ownerPages_->addWidget(buildAffiliatePanel(Kind::GenPartner, ownerPages_));
    return ownerPages_;
}

// Page 0 holds the management company frame and page 1 its list.
QWidget* frmProperty::buildManagementTab() {
    managementPages_ = new QStackedWidget;
    auto* frames = new QWidget;
    auto* row = new QHBoxLayout(frames);
    row->addWidget(buildAffiliateFrame(Kind::MngmntComp, frames), 1);
    row->addStretch(0);
    managementPages_->addWidget(frames);
    managementPages_->addWidget(buildAffiliatePanel(Kind::MngmntComp, managementPages_));
    return managementPages_;
}

QGroupBox* frmProperty::buildAffiliateFrame(Kind kind, QWidget* parent) {
    struct FrameTexts {
        const char* name;
        const char* caption;
        const char* nameCaption;
        const char* getCaption;
        const char* clearCaption;
        int getIndex;
    };
    // The table is indexed by static_cast<int>(kind), so its order must follow Kind's values,
    // Owner 0, GenPartner 1, MngmntComp 2. The owner and general partner frames share one tab, so
    // their Get and Clear buttons use different mnemonic letters.
    static const FrameTexts texts[] = {
        {"fraOwner", "Owner Information", "Name:", "&Get ...", "&Clear", 0},
        {"fraGenPartner", "General Partner Information", "General Partner Legal Name:", "Ge&t ...", "C&lear", 5},
        {"fraMngmntComp", "Management Company Information", "Mngmnt Agent:", "&Get ...", "&Clear", 10},
    };
    const int k = static_cast<int>(kind);
    const FrameTexts& t = texts[k];
    QGroupBox* frame = propertyform::frame(parent, QString::fromLatin1(t.name), QString::fromLatin1(t.caption));
    auto* column = new QVBoxLayout(frame);
    if (kind == Kind::Owner) {
        auto* heading = caption(frame, QStringLiteral("Property Owner Legal Entity as Listed on IRS Form 8609"));
        propertyform::makeBold(heading);
        heading->setWordWrap(true);
        column->addWidget(heading);
    }
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    // own lists the frame's boxes with the name first and the contact boxes at positions 6 to 9;
    // representative may be empty, and then no representative rows are made.
    const propertyfields::AffiliateFrame& boxes = propertyfields::affiliateFrame(kind);
    addressRows(grid, frame, QString::fromLatin1(t.nameCaption), txtProperty, boxes.own.front().index);
    // Row 5 is the first row after the address rows.
    int row = 5;
    if (!boxes.representative.empty()) {
        std::vector<QLineEdit*> people;
        for (const propertyfields::DisplayBox& b : boxes.representative) {
            people.push_back(txtProperty[static_cast<std::size_t>(b.index)]);
        }
        representativeRows(grid, row, frame,
                           kind == Kind::GenPartner ? QStringLiteral("General Partner Representative:")
                                                    : QStringLiteral("Mngmnt Representative:"),
                           people);
        row += 3;
    }
    // Phone #1, phone #2, fax and e-mail: the last four boxes of the frame.
    const auto& own = boxes.own;
    // own must hold at least ten entries; positions 6 to 9 are phone 1, phone 2, fax and e-mail.
    const int phone1 = own[6].index, phone2 = own[7].index, fax = own[8].index, mail = own[9].index;
    const char* labels[] = {"Phone #1:", "Phone #2:", "Fax:", "eMail Address:"};
    // These Label1 slots are registered only for the general partner, and they are the same ones
    // showGeneralPartnerContacts shows and hides.
    const int labelIndexes[] = {49, 53, 52, 40};  // the general partner's, hidden while a list is open
    const int fields[] = {phone1, phone2, fax, mail};
    // Each entry is {row, label column, box span}, and the box goes in the column after its label.
    // With no representative (row 5): phone 1 at row 5 with its box in column 1, phone 2 at row 6,
    // fax at row 5 with its box in column 3 spanning 3, and e-mail at row 7 with its box spanning
    // columns 1 to 5. A general partner starts at row 8 instead.
    const int places[][3] = {{row, 0, 1}, {row + 1, 0, 1}, {row, 2, 3}, {row + 2, 0, 5}};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = caption(frame, QString::fromLatin1(labels[i]));
        if (kind == Kind::GenPartner) {
            Label1[static_cast<std::size_t>(labelIndexes[i])] = named(label, indexed("Label1", labelIndexes[i]));
        }
        grid->addWidget(label, places[i][0], places[i][1]);
        grid->addWidget(txtProperty[static_cast<std::size_t>(fields[i])], places[i][0], places[i][1] + 1, 1,
                        places[i][2]);
    }
    // The boxes beside the labels in column 1 take the most of any extra width, and column 5 takes
    // a smaller share.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(5, 2);

    auto* buttons = new QHBoxLayout;
    // Get goes in slot 5 * kind of cmdGetEntity (0, 5 or 10), and Clear goes in slot kind of
    // cmdClearEntity; connectAffiliateHandlers passes those slot numbers back to the click
    // handlers.
    cmdGetEntity[static_cast<std::size_t>(t.getIndex)] =
        named(new QPushButton(QString::fromLatin1(t.getCaption), frame), indexed("cmdGetEntity", t.getIndex));
    cmdClearEntity[static_cast<std::size_t>(k)] =
        named(new QPushButton(QString::fromLatin1(t.clearCaption), frame), indexed("cmdClearEntity", k));
    buttons->addStretch(1);
    buttons->addWidget(cmdGetEntity[static_cast<std::size_t>(t.getIndex)]);
    buttons->addWidget(cmdClearEntity[static_cast<std::size_t>(k)]);
    column->addLayout(buttons);
    column->addStretch(1);
    (kind == Kind::Owner ? fraOwner : kind == Kind::GenPartner ? fraGenPartner : fraMngmntComp) = frame;
    return frame;
}

QWidget* frmProperty::buildAffiliatePanel(Kind kind, QWidget* parent) {
    const PanelTexts t = panelTexts(kind);
    auto* panel = named(new QWidget(parent), QString::fromLatin1(t.panel));
    auto* column = new QVBoxLayout(panel);
    auto* top = new QHBoxLayout;
    auto* title = caption(panel, QString::fromLatin1(t.title));
    propertyform::makeBold(title);
    top->addWidget(title);
    top->addStretch(1);
    // Use, Add, Edit, Delete, Cancel from left to right.
    const int base = 5 * static_cast<int>(kind);
    // Example for GenPartner (base 5): Use 6, Add 7, Edit 8, Delete 16, Cancel 9.
    // cmdGetEntity_Click decodes these numbers back into a kind and a command.
    const std::pair<int, const char*> commands[] = {{base + 1, "&Use"},
                                                    {base + 2, "&Add"},
                                                    {base + 3, "&Edit"},
                                                    {15 + static_cast<int>(kind), "&Delete"},
                                                    {base + 4, "&Cancel"}};
    for (const auto& [index, text] : commands) {
        auto* button = named(new QPushButton(QString::fromLatin1(text), panel), indexed("cmdGetEntity", index));
        cmdGetEntity[static_cast<std::size_t>(index)] = button;
        top->addWidget(button);
    }
    column->addLayout(top);
    // The table starts with no rows; fillGrid sizes it to the data and fills its four columns,
    // which match t.columns.
    auto* grid = named(new QTableWidget(0, 4, panel), QString::fromLatin1(t.grid));
    grid->setHorizontalHeaderLabels(t.columns);
    // One row at a time: the row the user stands on is the one Use, Edit and Delete take.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are not edited in place; changes go through the Add and Edit dialogs.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // The name and address columns share the extra width, and city and state keep their own size.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    column->addWidget(grid, 1);
    (kind == Kind::Owner ? grdOwners : kind == Kind::GenPartner ? grdGenPartners : grdMngmntComp) = grid;
    (kind == Kind::Owner ? picOwners : kind == Kind::GenPartner ? picGenPartner : picMngmntComp) = panel;
    return panel;
}

// Returns the kind's frame, list panel, grid, data control, stacked tab and button base (0, 5 or
// 10). The data controls are members, so this const method uses const_cast to hand callers a
// pointer they can move and refresh. Any kind other than Owner or GenPartner gets the management
// controls.
frmProperty::AffiliateControls frmProperty::affiliate(Kind kind) const {
    switch (kind) {
        case Kind::Owner:
            return {fraOwner, picOwners, grdOwners, const_cast<DataControl*>(&datOwners), ownerPages_, 0};
        case Kind::GenPartner:
            return {fraGenPartner,  picGenPartner,
                    grdGenPartners, const_cast<DataControl*>(&datGenPartners),
                    ownerPages_,    5};
        case Kind::MngmntComp:
            break;
    }
    return {
        fraMngmntComp, picMngmntComp, grdMngmntComp, const_cast<DataControl*>(&datMngmntComp), managementPages_, 10};
}

void frmProperty::connectAffiliateHandlers() {
    // Each button passes its own slot number, so one handler serves every Get, Use, Add, Edit,
    // Cancel and Delete button.
    for (int i = 0; i < static_cast<int>(cmdGetEntity.size()); ++i) {
        connect(cmdGetEntity[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdGetEntity_Click(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(cmdClearEntity[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdClearEntity_Click(i); });
    }
    for (Kind kind : affiliates::kAllKinds) {
        QTableWidget* grid = affiliate(kind).grid;
        const int use = 5 * static_cast<int>(kind) + 1;
        // A double click on a row acts as that kind's Use button (5 * kind + 1).
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, use] { cmdGetEntity_Click(use); });
        // currentCellChanged passes the new row first; grid_RowColChange takes only that row.
        connect(grid, &QTableWidget::currentCellChanged, this, [this, kind](int row) { grid_RowColChange(kind, row); });
    }
}
