#include "smartcategories/ConditionRow.h"

#include <QLineEdit>

#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "smartcategories/SCConditionsListbox.h"

bool ConditionRow::isEmpty() const {
    return attributestring->rowCount() == 0;
}

QString ConditionRow::key() const {
    return isEmpty() ? QString() : attributestring->cell(0, 1);
}

bool ConditionRow::isColorLabel() const {
    return key().compare(QStringLiteral("ColorLabel"), Qt::CaseInsensitive) == 0;
}

std::array<QWidget*, 4> ConditionRow::controls() const {
    return {attributestring, containsmenu, searchstring, AddRemoveButtons1};
}
