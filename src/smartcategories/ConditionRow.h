#pragma once

#include <QString>
#include <array>

class QWidget;

class QLineEdit;
class SCConditionsListbox;

namespace kit {
class PopupMenu;
class SegmentedControl;
}  // namespace kit

// One condition of the Smart Category editor: the attribute field that holds the dropped
// specification (name in cell 0, key in cell 1), the type menu, the search text and the
// add/remove buttons. The editor owns the controls; rows are numbered from 0 in screen
// order without gaps.
struct ConditionRow {
    SCConditionsListbox* attributestring = nullptr;
    kit::PopupMenu* containsmenu = nullptr;
    QLineEdit* searchstring = nullptr;
    kit::SegmentedControl* AddRemoveButtons1 = nullptr;

    // No specification dropped yet.
    bool isEmpty() const;
    // The key of the dropped specification; empty while the row is empty.
    QString key() const;
    bool isColorLabel() const;
    // The four controls in their order on screen.
    std::array<QWidget*, 4> controls() const;
};

// Where the rows, the box around them and the window stand for n rows, in points.
namespace ConditionGeometry {

inline constexpr int MostRows = 12;
inline constexpr int RowPitch = 30;

inline constexpr int FieldTop(int row) {
    return 368 + RowPitch * row;
}
// The add/remove buttons stand 2 points above the other controls of their row.
inline constexpr int ButtonsTop(int row) {
    return FieldTop(row) - 2;
}
inline constexpr int GroupBoxHeight(int rows) {
    return 64 + RowPitch * (rows - 1);
}
inline constexpr int WindowHeight(int rows) {
    return 470 + RowPitch * (rows - 1);
}
// The box scrolls in a view across the window, from the view's top to its distance above the
// window's bottom edge; the page it scrolls is as high as the view of a window that fits.
inline constexpr int ViewTop = 336;
inline constexpr int ViewBottomMargin = 54;
inline constexpr int PageHeight(int rows) {
    return WindowHeight(rows) - ViewTop - ViewBottomMargin;
}

}  // namespace ConditionGeometry
