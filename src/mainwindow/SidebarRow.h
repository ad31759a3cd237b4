#pragma once

#include <QPixmap>
#include <QString>

namespace kit {
class ListBox;
}

// The rows of the sidebar lists: cell 0 the text, cell 1 "Group" on a group row of the
// category list and the identifier on a Smart Category row, the row tag naming what the
// row shows.
namespace sidebar {

inline const QString kTagAllModels = QStringLiteral("sb.allmodels");
inline const QString kTagCurrentModels = QStringLiteral("sb.currentmodels");
inline const QString kTagThisMac = QStringLiteral("sb.thismac");
inline const QString kTagHistory = QStringLiteral("sb.history");
inline const QString kTagTimeline = QStringLiteral("sb.timeline");
inline const QString kTagTimelineYear = QStringLiteral("sb.timeline.years");
inline const QString kTagDesktops = QStringLiteral("sb.desktops");
inline const QString kTagNotebooks = QStringLiteral("sb.notebooks");
inline const QString kTagServers = QStringLiteral("sb.servers");
inline const QString kTagDevices = QStringLiteral("sb.devices");
inline const QString kTagPeripherals = QStringLiteral("sb.peripherals");
inline const QString kTagSoftware = QStringLiteral("sb.software");
inline const QString kTagSmartCategory = QStringLiteral("sb.smartcategory");
inline const QString kTagCategory = QStringLiteral("sb.category");
inline const QString kTagMyModels = QStringLiteral("sb.mm");
inline const QString kTagInWarranty = QStringLiteral("sb.mm.green");
inline const QString kTagLeavingWarranty = QStringLiteral("sb.mm.yellow");
inline const QString kTagOutOfWarranty = QStringLiteral("sb.mm.red");
inline const QString kTagArchive = QStringLiteral("sb.mm.archive");

inline const QString kGroupCell = QStringLiteral("Group");
inline const QString kSmartCategoriesText = QStringLiteral("Smart Categories");

bool SameText(const QString& a, const QString& b);

QString RowTag(const kit::ListBox& list, int row);
QString RowText(const kit::ListBox& list, int row);
// The selected row's text, or "" when none is selected.
QString SelectedText(const kit::ListBox& list);

// A row whose cell 1 is "Group".
bool IsGroupRow(const kit::ListBox& list, int row);
// A saved search's row: the Smart Category tag, not the group row's text.
bool IsSmartCategoryRow(const kit::ListBox& list, int row);

// The double-density picture of a row tag; null for a tag without one.
QPixmap RowIcon(const QString& tag);

}  // namespace sidebar
