// OK in the Smart Category editor: the conditions are checked, then the entry is written
// into the annotations document and the sidebar shows it.
#include <algorithm>

#include "kit/PopupMenu.h"
#include "shell/AlertDialogs.h"
#include "smartcategories/SmartCategory.h"
#include "smartcategories/SmartCategoryEntries.h"
#include "store/GenerateUUID.h"
#include "store/plistDict.h"

namespace {

const QString kConditions = QStringLiteral("Conditions");
const QString kSidebarGroupName = QStringLiteral("Smart Categories");

// Menu entry 0 is "None" (label 1); entries 1 to 6 are the labels 3 to 8.
int labelOfMenuEntry(int entry) {
    return entry == 0 ? 1 : entry + 2;
}

// A Smart Category named like the sidebar's group would be taken for it.
QString storedName(const QString& typed) {
    return typed.compare(kSidebarGroupName, Qt::CaseInsensitive) == 0 ? typed + QStringLiteral("1")
                                                                      : typed;
}

plistDict* emptiedConditions(plistDict& entry) {
    if (entry.Exists(kConditions) && !entry.child(kConditions)->isArray()) {
        entry.Remove(kConditions);
    }
    if (!entry.Exists(kConditions)) {
        entry.AddArray(kConditions);
    }
    plistDict* conditions = entry.child(kConditions);
    while (conditions->count() > 0) {
        conditions->Remove(qint64(0));
    }
    return conditions;
}

}  // namespace

void SmartCategory::SaveCategory() {
    if (!conditionsComplete()) {
        AlertDialogs::AWEmptySpecField();
        return;
    }
    plistDict* entry = editedEntry();
    if (entry == nullptr) {
        return;
    }
    writeEntry(*entry);
    smartcategories::RefreshSidebarSmartCategories();
    close();
}

bool SmartCategory::conditionsComplete() const {
    return std::none_of(rows_.cbegin(), rows_.cend(),
                        [](const auto& row) { return row->isEmpty(); });
}

void SmartCategory::AddNewCategory() {
    plistDict* entries = smartcategories::SmartCategoriesArray();
    if (entries == nullptr) {
        return;
    }
    entries->AppendDict();
    SmartIndex = entries->count() - 1;
    plistDict* entry = entries->index(SmartIndex);
    entry->AddArray(kConditions);
    identifier_ = entry->GetString(QStringLiteral("UUID"), InfoWindowMethods::VXGenerateUUID());
}

// The entry is found by its UUID now, wherever it stands; one deleted while the editor was
// open comes back at the end with its UUID.
plistDict* SmartCategory::editedEntry() {
    plistDict* entries = smartcategories::SmartCategoriesArray();
    if (entries == nullptr) {
        return nullptr;
    }
    if (AddNew || identifier_.isEmpty()) {
        AddNewCategory();
        return entries->index(SmartIndex);
    }
    SmartIndex = smartcategories::FindSmartCategory(*entries, identifier_);
    if (SmartIndex < 0) {
        entries->AppendDict();
        SmartIndex = entries->count() - 1;
        entries->index(SmartIndex)->SetString(QStringLiteral("UUID"), identifier_);
    }
    return entries->index(SmartIndex);
}

void SmartCategory::writeEntry(plistDict& entry) {
    entry.SetString(QStringLiteral("MatchCondition"),
                    mc->SelectedRowIndex() == 0 ? QStringLiteral("Any") : QStringLiteral("All"));
    entry.SetString(QStringLiteral("Name"), storedName(name->text()));
    writeConditions(entry);
}

void SmartCategory::writeConditions(plistDict& entry) {
    plistDict* conditions = emptiedConditions(entry);
    for (const auto& row : rows_) {
        conditions->AppendDict();
        plistDict* condition = conditions->index(conditions->count() - 1);
        condition->SetString(QStringLiteral("SearchSpecification"), row->key());
        condition->SetString(QStringLiteral("SearchString"), row->searchstring->text());
        const int entryIndex = row->containsmenu->SelectedRowIndex();
        if (row->isColorLabel()) {
            condition->SetString(QStringLiteral("Type"), QStringLiteral("ColorLabel"));
            if (entryIndex >= 0 && entryIndex <= 6) {
                condition->SetInteger(QStringLiteral("ColorLabelSelection"),
                                      labelOfMenuEntry(entryIndex));
            }
        } else {
            condition->SetString(QStringLiteral("Type"), entryIndex == 0
                                                             ? QStringLiteral("Contains")
                                                             : QStringLiteral("Does not contain"));
        }
    }
}
