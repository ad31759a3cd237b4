// The condition rows of the Smart Category editor: adding, removing, laying out, and the
// drop that gives a row its specification.
#include <QGroupBox>
#include <QMimeData>
#include <algorithm>

#include "app/Application.h"
#include "kit/Fonts.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "platform/Symbols.h"
#include "shell/MenuBar.h"
#include "smartcategories/SCConditionsListbox.h"
#include "smartcategories/SmartCategory.h"
#include "smartcategories/SpecificationDrag.h"

namespace {

constexpr int kSearchTextLimit = 50;
constexpr int kAddSegment = 0;
constexpr int kRemoveSegment = 1;
const QString kSpecTag = QStringLiteral("sb.spec");

}  // namespace

// A row from the templates, all four controls at the first row's place; the next layout
// pass moves it to its own.
void SmartCategory::newConditionRow() {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    auto row = std::make_unique<ConditionRow>();
    ConditionRow* self = row.get();

    row->attributestring = new SCConditionsListbox(conditions_);
    row->attributestring->setColumnWidths(QStringLiteral("100%"));
    row->attributestring->setColumnTextOffset(0, 20);
    row->attributestring->setDefaultRowHeight(20);
    row->attributestring->setTextSize(11);
    row->attributestring->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->attributestring->onDropObject({smartcategories::SpecificationKeyFormat},
                                       [this, self](const QMimeData& drop) {
                                           return attributestring_DropObject(rowIndex(self), drop);
                                       });
    connect(row->attributestring, &kit::ListBox::Change, this,
            [this, self] { attributestring_Change(rowIndex(self)); });
    place(row->attributestring, QRect(33, ConditionGeometry::FieldTop(0), 177, 20), topLeft);

    row->containsmenu = new kit::PopupMenu(conditions_);
    row->containsmenu->setFont(kit::pixelFont(11));
    place(row->containsmenu, QRect(222, ConditionGeometry::FieldTop(0), 125, 20), topLeft);

    row->searchstring = new QLineEdit(conditions_);
    row->searchstring->setMaxLength(kSearchTextLimit);
    row->searchstring->setFont(kit::pixelFont(11));
    place(row->searchstring, QRect(356, ConditionGeometry::FieldTop(0), 180, 20), topLeft);

    row->AddRemoveButtons1 = new kit::SegmentedControl(conditions_);
    row->AddRemoveButtons1->setSegmentCount(2);
    row->AddRemoveButtons1->setTrackingMode(kit::SegmentedControl::TrackingMode::Momentary);
    connect(row->AddRemoveButtons1, &kit::SegmentedControl::Action, this, [this, self] {
        AddRemoveButtons1_Action(rowIndex(self), self->AddRemoveButtons1->selectedSegment());
    });
    place(row->AddRemoveButtons1, QRect(545, ConditionGeometry::FieldTop(0), 50, 24), topLeft);

    rows_.push_back(std::move(row));
    AddContainsMenu(ConditionCount() - 1);
    for (QWidget* control : self->controls()) {
        control->show();
    }
}

int SmartCategory::rowIndex(const ConditionRow* row) const {
    const auto found = std::find_if(rows_.cbegin(), rows_.cend(),
                                    [row](const auto& each) { return each.get() == row; });
    return found == rows_.cend() ? -1 : int(found - rows_.cbegin());
}

void SmartCategory::AddConditionRow() {
    newConditionRow();
    UpdateSegmentedControls(ConditionCount() - 1);
}

// The row's controls go at once from view, and from memory once their events are over.
void SmartCategory::RemoveConditionRow(int row) {
    if (row < 0 || row >= ConditionCount()) {
        return;
    }
    const std::unique_ptr<ConditionRow> removed = std::move(rows_[size_t(row)]);
    rows_.erase(rows_.begin() + row);
    for (QWidget* control : removed->controls()) {
        control->hide();
        control->deleteLater();
    }
}

void SmartCategory::AddRemoveButtons1_Action(int row, int segment) {
    if (segment == kAddSegment) {
        if (ConditionCount() >= ConditionGeometry::MostRows) {
            return;
        }
        AddConditionRow();
        UpdateConditions();
    } else if (segment == kRemoveSegment) {
        RemoveConditionRow(row);
        UpdateConditions();
    }
}

void SmartCategory::moveToTop(QWidget* control, int top) {
    control->move(control->x(), top - ConditionGeometry::ViewTop);
}

void SmartCategory::placeRow(const ConditionRow& row, int index) {
    moveToTop(row.attributestring, ConditionGeometry::FieldTop(index));
    moveToTop(row.containsmenu, ConditionGeometry::FieldTop(index));
    moveToTop(row.searchstring, ConditionGeometry::FieldTop(index));
    moveToTop(row.AddRemoveButtons1, ConditionGeometry::ButtonsTop(index));
}

// Places every row, then sizes the box, its page and so the window, as far as the screen
// allows; the buttons on the bottom edge follow the window.
void SmartCategory::UpdateConditions() {
    const int count = ConditionCount();
    for (int i = 0; i < count; ++i) {
        placeRow(*rows_[size_t(i)], i);
    }
    GroupBox1->resize(GroupBox1->width(), ConditionGeometry::GroupBoxHeight(count));
    resizePage(QSize(conditions_->width(), ConditionGeometry::PageHeight(count)));
    lockLayout().apply();
    updateRemoveSegment();
    updateTabOrder();
    update();
}

// The last row cannot be removed.
void SmartCategory::updateRemoveSegment() {
    AddRemoveButtons1(0)->setSegmentEnabled(kRemoveSegment, ConditionCount() > 1);
}

void SmartCategory::AddContainsMenu(int row) {
    kit::PopupMenu* menu = containsmenu(row);
    menu->RemoveAllRows();
    menu->AddRow(QStringLiteral("Contains"));
    menu->AddRow(QStringLiteral("Does not contain"));
    menu->SetSelectedRowIndex(0);
    searchstring(row)->setEnabled(true);
}

// "None" and the six labels with the names the Color Label menu shows now.
void SmartCategory::AddLabelMenu(int row) {
    kit::PopupMenu* menu = containsmenu(row);
    menu->RemoveAllRows();
    if (const MenuItem* labels = App().menuBar().findItem(QStringLiteral("ColorLabel"))) {
        for (int position = 1; position < labels->count(); ++position) {
            const QString text = labels->child(position)->text();
            if (text != QStringLiteral("-")) {
                menu->AddRow(text);
            }
        }
    }
    menu->SetSelectedRowIndex(0);
    searchstring(row)->setEnabled(false);
}

void SmartCategory::UpdateSegmentedControls(int row) {
    kit::SegmentedControl* buttons = AddRemoveButtons1(row);
    buttons->setSegmentImage(kAddSegment,
                             platform::Symbols::icon(QStringLiteral("NSImageNameAddTemplate")),
                             QSize(11, 11));
    buttons->setSegmentImage(kRemoveSegment,
                             platform::Symbols::icon(QStringLiteral("NSImageNameRemoveTemplate")),
                             QSize(11, 11));
    buttons->setSegmentWidth(kAddSegment, 22);
    buttons->setSegmentWidth(kRemoveSegment, 22);
}

// The dropped specification's name comes as text, its key in a format of its own; a drop
// without a key is no specification and is refused.
bool SmartCategory::attributestring_DropObject(int row, const QMimeData& drop) {
    if (row < 0 || !drop.hasFormat(smartcategories::SpecificationKeyFormat)) {
        return false;
    }
    SetSpecification(row, drop.text(),
                     QString::fromUtf8(drop.data(smartcategories::SpecificationKeyFormat)));
    if (Condition(row).isColorLabel()) {
        AddLabelMenu(row);
    } else {
        AddContainsMenu(row);
    }
    update();
    return true;
}

// The attribute field's one row: the name shown, the key kept beside it.
void SmartCategory::SetSpecification(int row, const QString& name, const QString& key) {
    SCConditionsListbox* field = attributestring(row);
    if (field->rowCount() == 0) {
        field->addRow(QStringList{name, key});
    } else {
        field->setCell(0, 0, name);
        field->setCell(0, 1, key);
    }
    field->setRowTag(0, kSpecTag);
    field->setSelectedRow(0);
}

void SmartCategory::attributestring_Change(int row) {
    if (row >= 0) {
        attributestring(row)->setScrollPosition(0);
    }
}
