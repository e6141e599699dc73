#pragma once
// The certification list of the certification window: the unit's active certifications in the
// order the user chose, the columns of the list, and how each row's cells read.
//
// Qt Core only.

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "certification/entrykeys.h"
#include "platform/datacontrol.h"
#include "platform/recordtablemodel.h"

namespace tic {

enum class ListOrder { Earliest = 0, Latest = 1, MissingHUD = 2 };

// Columns of grdUnitEvents, by index.
enum ListColumn : int { colHUD = 0, colHead = 1, colDate = 2, colType = 3, colTypeCode = 4 };
std::vector<GridColumn> listColumns();

// The unit's active certifications (IncAvgNotActive False) in `order`: by effective date, oldest
// or latest first, or by the missing-HUD-data mark ("XX", "X", then none). Ties keep the
// certifications' numbers in the same direction, so the list reads the same every time.
RecordSource certificationList(const unitentry::UnitKey& unit, ListOrder order);

// The members of a certification, by their number.
RecordSource memberList(const unitentry::CertificationKey& certification);
// The other programs of a certification, by name.
RecordSource otherProgramList(const unitentry::CertificationKey& certification);
// A source that reads no rows of the table.
RecordSource noRows(const QString& table);

// Display texts of the certification types (Lookups of type "EVENT"), by code without letter case;
// of several entries of one code, the first by display text.
using TypeDisplays = QHash<QString, QString>;
TypeDisplays eventTypeDisplays(db::Database& db);

// The "Cert Type" cell: the type's display text, "Status Change" for that code, and
// "(<code>) Unknown" for a code the list does not know.
QString certTypeText(const TypeDisplays& displays, const QString& code);
// The "Cert Date" cell: the effective date as mm-dd-yy; a value that is no date as it stands.
QString certDateText(const db::Value& date);
// The "HUD" cell is light blue when it reads exactly "X".
bool hudCellMarked(const QString& mark);

// The certification types the type box offers, in display order.
RecordSource eventTypeChoices();

// Dates as the window shows them: "mm-dd-yyyy". An invalid date shows as "".
QString shownDate(const QDate& date);
// Amounts as the window shows them: "###,##0.00". A text that is no number stays as it is.
QString shownAmount(const QString& text);
// The number an amount box holds ("1,234.50" is 1234.5); nothing for an empty text or no number.
std::optional<double> amountValue(const QString& text);

}  // namespace tic
