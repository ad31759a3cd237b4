#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "kit/ScriptedPrompts.h"
#include "smartcategories/SmartCategory.h"

class plistDict;

namespace test {

// Fresh preferences and annotations (with an empty SmartCategories array), the Color
// Label menu built, no unscripted prompt, and every editor closed at the end.
class SmartCategoryTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The editor of a new Smart Category, as the openers prepare it.
    SmartCategory* newEditor();
    // The editor of the stored Smart Category with that identifier.
    SmartCategory* editorOf(const QString& identifier);

    plistDict* smartCategories() const;
    // Appends a stored Smart Category; conditions are (key, search text, type, label) with
    // the label written only when it is not 0.
    struct StoredCondition {
        QString key;
        QString searchString;
        QString type;
        int label = 0;
    };
    plistDict* addSmartCategory(const QString& name, const QString& uuid,
                                const QString& matchCondition,
                                const std::vector<StoredCondition>& conditions);

    // A drag of the specification list's row of that name, dropped on the row's field.
    static void dragSpecification(SmartCategory& editor, const QString& name, int row);
    // Drops the data on the row's attribute field; whether the field took it.
    static bool drop(SmartCategory& editor, int row, const QMimeData& data);
    static void pressSegment(SmartCategory& editor, int row, int segment);
    static QStringList menuEntries(const kit::PopupMenu& menu);

    kit::ScriptedPrompts prompts_{
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
};

}  // namespace test
