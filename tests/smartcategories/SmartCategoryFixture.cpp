/*
 * Puts empty documents where the application keeps its preferences and user data, then gives tests
 * helpers that store categories, drive the editor and read its menus. The stored categories are
 * read and written through userDataHost().resources, so SetUp has to run before a helper touches
 * them. There is one editor at a time, reached through SmartCategory::Instance(). Drags are played
 * by sending events straight to the widgets, with no pointer movement.
 */
#include "SmartCategoryFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/Application.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "mymodels/UserDataHost.h"
#include "shell/MenuBar.h"
#include "smartcategories/AlternatingListbox.h"
#include "smartcategories/SCConditionsListbox.h"
#include "store/plist.h"
#include "support/EmptyDocument.h"

namespace test {

void SmartCategoryTest::SetUp() {
    App().prefs = emptyDocument("prefs.plist");
    // TearDown leaves the menu bar as it is, so a later test in the same process can find the menu
    // already built and skips the load.
    if (App().menuBar().findMember(QStringLiteral("ColorLabelMenu"), 8) == nullptr) {
        App().LoadLabelMenu();
    }
    mymodels::userDataHost().resources = emptyDocument("vellotrix.db");
    mymodels::userDataHost().resources->root()->AddArray("SmartCategories");
}

void SmartCategoryTest::TearDown() {
    if (SmartCategory* editor = SmartCategory::ExistingInstance()) {
        editor->close();
    }
    // With no event loop running, deletions put off with deleteLater() stay pending, so they are
    // sent by hand. This comes before the resets so that destructors run while both documents
    // still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mymodels::userDataHost().resources.reset();
    App().prefs.reset();
}

SmartCategory* SmartCategoryTest::newEditor() {
    SmartCategory* editor = SmartCategory::Instance();
    editor->AddNew = true;
    return editor;
}

SmartCategory* SmartCategoryTest::editorOf(const QString& identifier) {
    SmartCategory* editor = SmartCategory::Instance();
    editor->LoadExisting(identifier);
    return editor;
}

plistDict* SmartCategoryTest::smartCategories() const {
    return mymodels::userDataHost().resources->root()->child("SmartCategories");
}

plistDict* SmartCategoryTest::addSmartCategory(const QString& name, const QString& uuid,
                                               const QString& matchCondition,
                                               const std::vector<StoredCondition>& conditions) {
    plistDict* entries = smartCategories();
    entries->AppendDict();
    // The new dictionary is fetched as the last one: with two entries stored, the append makes
    // three and index 2 is the new entry.
    plistDict* entry = entries->index(entries->count() - 1);
    entry->SetString("Name", name);
    entry->SetString("UUID", uuid);
    entry->SetString("MatchCondition", matchCondition);
    entry->AddArray("Conditions");
    plistDict* stored = entry->child("Conditions");
    for (const StoredCondition& condition : conditions) {
        stored->AppendDict();
        plistDict* written = stored->index(stored->count() - 1);
        written->SetString("SearchSpecification", condition.key);
        written->SetString("SearchString", condition.searchString);
        written->SetString("Type", condition.type);
        // A label of 0 leaves the key out instead of storing a zero.
        if (condition.label != 0) {
            written->SetInteger("ColorLabelSelection", condition.label);
        }
    }
    return entry;
}

// The name is looked up among the rows now listed, so a name hidden by a search counts as missing.
// The ASSERTs leave this helper but not the test that called it.
void SmartCategoryTest::dragSpecification(SmartCategory& editor, const QString& name, int row) {
    AlternatingListbox& list = *editor.attributelist;
    for (int r = 0; r < list.rowCount(); ++r) {
        if (list.cell(r, 0) == name) {
            const std::unique_ptr<QMimeData> data = list.dragData(r);
            ASSERT_NE(data, nullptr);
            ASSERT_TRUE(drop(editor, row, *data)) << name.toStdString();
            return;
        }
    }
    FAIL() << "no specification " << name.toStdString();
}

bool SmartCategoryTest::drop(SmartCategory& editor, int row, const QMimeData& data) {
    QWidget* target = editor.attributestring(row)->viewport();
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}

void SmartCategoryTest::pressSegment(SmartCategory& editor, int row, int segment) {
    // Segment 0 is the button with the object name "segment0". Clicking a disabled button does
    // nothing and reports nothing.
    auto* button = editor.AddRemoveButtons1(row)->findChild<QToolButton*>(
        QStringLiteral("segment%1").arg(segment));
    ASSERT_NE(button, nullptr);
    button->click();
}

QStringList SmartCategoryTest::menuEntries(const kit::PopupMenu& menu) {
    QStringList entries;
    for (int row = 0; row < menu.RowCount(); ++row) {
        entries << menu.RowText(row);
    }
    return entries;
}

}  // namespace test
