/*
 * Colours the home page's property and building grid cells from each row's loaded text and values,
 * and shows set-aside codes as text. Both row formatters share markHudAndFormat for the HUD and
 * FMT cells. formatBuildingRow also returns which rule coloured a cell last.
 */
#include "mainwindow/homelook.h"

#include "mainwindow/unitgrid.h"

namespace homelook {

namespace {

const QString kOff = QStringLiteral("OFF");
const QString kMark = QStringLiteral("X");

void blank(RowLoadedContext& row, int column) {
    row.setText(column, QString());
    row.setStyle(column, gridstyle::Blank);
}

// Missing HUD data and switched-off verification on the HUD and FMT cells.
void markHudAndFormat(RowLoadedContext& row, int hud, int fmt, const QString& formatStyle, const Context& context) {
    if (row.text(hud) == kMark) {
        row.setStyle(hud, gridstyle::Blue);
    }
    // This runs before the FMT test because it overwrites FMT with "OFF": with verification off no
    // FMT mark is styled, and the HUD's Blue becomes Yellow.
    if (context.verifyHUD == kOff) {
        for (int column : {hud, fmt}) {
            row.setStyle(column, gridstyle::Yellow);
            row.setText(column, kOff);
        }
    }
    if (row.text(fmt) == kMark) {
        row.setStyle(fmt, formatStyle);
    }
}

}  // namespace

QString setAsideText(const QString& stored) {
    if (stored == QLatin1String("99")) {
        return QStringLiteral("Inc Avg");
    }
    if (stored == QLatin1String("50")) {
        return QStringLiteral("20/50");
    }
    if (stored == QLatin1String("60")) {
        return QStringLiteral("40/60");
    }
    return stored;
}

void formatPropertyRow(RowLoadedContext& row, const Context& context) {
    if (context.caMode) {
        // Red covers columns 0 to 7. The HUD cell is restyled below, so a marked one ends Blue or
        // Yellow, or Blank for a bond / trust-fund property.
        const bool red = row.text(propHUD) == kMark || row.value(QStringLiteral("HasIssues")).toBool();
        for (int column = propHUD; red && column <= propMngmnt; ++column) {
            row.setStyle(column, gridstyle::Red);
        }
    }
    if (!row.value(QStringLiteral("HI_BOND_RHTF")).toBool()) {
        markHudAndFormat(row, propHUD, propFMT, gridstyle::Blue, context);
    } else {
        blank(row, propHUD);
        blank(row, propFMT);
    }
    row.setText(propSetAside, setAsideText(row.text(propSetAside)));
}

std::optional<bool> formatBuildingRow(RowLoadedContext& row, const Context& context, bool propertyBondRHTF) {
    if (propertyBondRHTF) {
        row.setText(bldgHUD, QString());
        row.setText(bldgFMT, QString());
        // Only columns 0 to 5 are blanked; bldgCounty keeps its style.
        for (int column = bldgHUD; column <= bldgZip; ++column) {
            row.setStyle(column, gridstyle::Blank);
        }
        return std::nullopt;
    }
    // This style is used for the FMT, BIN and address cells; markHudAndFormat styles the HUD mark
    // Blue in both editions.
    const QString required = context.caMode ? gridstyle::Yellow : gridstyle::Blue;
    std::optional<bool> highlighted;
    if (row.text(bldgHUD) == kMark) {
        highlighted = false;
    }
    const bool formatMarked = row.text(bldgFMT) == kMark && context.verifyHUD != kOff;
    markHudAndFormat(row, bldgHUD, bldgFMT, required, context);
    if (formatMarked) {
        highlighted = false;
    }
    if (row.isEmpty(bldgBIN)) {
        row.setStyle(bldgBIN, required);
        highlighted = false;
    }
    // These are assigned last, so any empty address, city or zip makes the verdict true: a marked
    // HUD with an empty zip gives true.
    for (int column : {bldgAddress, bldgCity, bldgZip}) {
        if (row.isEmpty(column)) {
            row.setStyle(column, required);
            highlighted = true;
        }
    }
    return highlighted;
}

}  // namespace homelook
