// The specification list of the Smart Category editor, its search and its drags.
#include <QMimeData>

#include "kit/SearchField.h"
#include "smartcategories/AlternatingListbox.h"
#include "smartcategories/SmartCategory.h"
#include "smartcategories/SpecificationDrag.h"
#include "smartcategories/SpecificationVocabulary.h"

void SmartCategory::attributelist_Open() {
    attributelist->setHeadingVisible(true);
    attributelist->setHeading(0, QStringLiteral("Specifications"));
    attributelist->setColumnWidths(QStringLiteral("100%"));
    attributelist->setColumnTextOffset(0, 20);
}

// Rows of the specifications whose names contain the text, sorted by name.
void SmartCategory::fillSpecificationList(const QString& text) {
    attributelist->removeAllRows();
    for (const smartcategories::Specification& specification :
         smartcategories::SpecificationsNamed(text)) {
        const int row = attributelist->addRow(QStringList{specification.name, specification.key});
        attributelist->setRowTag(row, QStringLiteral("sb.spec"));
    }
    attributelist->setSortedColumn(0);
    attributelist->sort();
}

void SmartCategory::LoadSpecificationList() {
    fillSpecificationList(QString());
}

void SmartCategory::PerformSearch(const QString& text) {
    if (!text.isEmpty()) {
        fillSpecificationList(text);
    }
}

void SmartCategory::SearchStart(const QString& text) {
    PerformSearch(text);
}

void SmartCategory::SearchCleared() {
    LoadSpecificationList();
}

void SmartCategory::SearchField1_Action() {
    const QString text = SearchField1->text();
    if (text.isEmpty()) {
        SearchCleared();
    } else {
        SearchStart(text);
    }
}

// Other programs get the name as plain text; a condition row takes the key as well.
bool SmartCategory::attributelist_DragRow(int row, QMimeData& drag) {
    drag.setText(attributelist->cell(row, 0));
    drag.setData(smartcategories::SpecificationKeyFormat, attributelist->cell(row, 1).toUtf8());
    return true;
}
