// Filling the Smart Category editor from a stored Smart Category.
#include "kit/PopupMenu.h"
#include "smartcategories/SCConditionsListbox.h"
#include "smartcategories/SmartCategory.h"
#include "smartcategories/SmartCategoryEntries.h"
#include "smartcategories/SpecificationVocabulary.h"
#include "store/plistDict.h"

namespace {

bool same(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Label 1 ("None") is entry 0, the labels 3 to 8 the entries 1 to 6; anything else shows
// "None".
int menuEntryOfLabel(qint64 label) {
    return label >= 3 && label <= 8 ? int(label - 2) : 0;
}

}  // namespace

// An identifier that no stored Smart Category carries closes the editor: there is nothing
// it could edit.
void SmartCategory::LoadExisting(const QString& uuid) {
    plistDict* entries = smartcategories::SmartCategoriesArray();
    const qint64 found =
        entries == nullptr ? -1 : smartcategories::FindSmartCategory(*entries, uuid);
    if (found < 0) {
        close();
        return;
    }
    plistDict* entry = entries->index(found);
    mc->SetSelectedRowIndex(same(entry->GetString(QStringLiteral("MatchCondition")), "Any") ? 0
                                                                                            : 1);
    name->setText(entry->GetString(QStringLiteral("Name")));
    plistDict* conditions = entry->child(QStringLiteral("Conditions"));
    int row = 0;
    for (qint64 j = 0; j < conditions->count(); ++j) {
        plistDict* condition = conditions->index(j);
        if (condition == nullptr) {
            continue;
        }
        if (row > 0) {
            AddConditionRow();
        }
        fillRow(row, *condition);
        UpdateConditions();
        ++row;
    }
    SmartIndex = found;
    AddNew = false;
    identifier_ = entry->GetString(QStringLiteral("UUID"));
    name->selectAll();
}

void SmartCategory::fillRow(int row, plistDict& condition) {
    const QString key = condition.GetString(QStringLiteral("SearchSpecification"));
    SetSpecification(row, smartcategories::SpecificationName(key), key);
    searchstring(row)->setText(condition.GetString(QStringLiteral("SearchString")));
    const QString type = condition.GetString(QStringLiteral("Type"));
    if (same(type, "Contains")) {
        containsmenu(row)->SetSelectedRowIndex(0);
    } else if (same(type, "Does not contain")) {
        containsmenu(row)->SetSelectedRowIndex(1);
    } else if (same(type, "ColorLabel")) {
        AddLabelMenu(row);
        containsmenu(row)->SetSelectedRowIndex(
            menuEntryOfLabel(condition.GetInteger(QStringLiteral("ColorLabelSelection"))));
    }
    attributestring(row)->setScrollPosition(0);
}
