// The toolbar: its items, Back / Forward through the category and New My Model.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "ModelWindowFixture.h"
#include "seams/Seams.h"
#include "store/plistDict.h"

namespace {

class ModelWindowToolbarTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        for (const char* name : {"iMac A", "iMac B", "iMac C"}) {
            addModel("iMacs", {{"ModelName", name}});
        }
        addModel("eMacs", {{"ModelName", "eMac"}});
    }

    static QString backForward(ModelWindow* window) {
        const auto state = [window](int segment) {
            return window->MainToolbar->BtEditor->isSegmentEnabled(segment) ? "on" : "off";
        };
        return QStringLiteral("%1/%2").arg(state(0), state(1));
    }

    static void click(kit::SegmentedControl* control, int segment) {
        QTest::mouseClick(control->findChild<QWidget*>(QStringLiteral("segment%1").arg(segment)),
                          Qt::LeftButton);
    }
};

TEST_F(ModelWindowToolbarTest, BackAndForwardFollowThePlaceInTheCategory) {
    EXPECT_EQ(backForward(open("iMacs", 0)), "off/on");
    EXPECT_EQ(backForward(open("iMacs", 1)), "on/on");
    EXPECT_EQ(backForward(open("iMacs", 2)), "on/off");
    EXPECT_EQ(backForward(open("eMacs", 0)), "off/off");
}

TEST_F(ModelWindowToolbarTest, BackIsMomentaryAndStepsEachTimeItIsClicked) {
    ModelWindow* window = open("iMacs", 2);
    click(window->MainToolbar->BtEditor, 0);
    EXPECT_EQ(window->MainToolbar->BtEditor->selectedSegment(), -1);
    EXPECT_EQ(window->windowTitle(), "iMac B");
    click(window->MainToolbar->BtEditor, 0);
    EXPECT_EQ(window->windowTitle(), "iMac A");
    EXPECT_EQ(window->ModelIndex, 0);
    EXPECT_EQ(backForward(window), "off/on");
}

TEST_F(ModelWindowToolbarTest, GoForwardShowsTheNextModelOnTheRememberedSegmentAtTheTop) {
    prefs()->SetString("IWSelectedSegmentName", "Connections");
    ModelWindow* window = open("iMacs", 0);
    window->MVScrollPosition = 240;
    chimes_->calls.clear();
    builds_.clear();
    window->GoForward();
    EXPECT_EQ(window->windowTitle(), "iMac B");
    EXPECT_EQ(window->modelName->text(), "iMac B");
    EXPECT_EQ(window->ModelSelectionControl->segmentLabel(
                  window->ModelSelectionControl->selectedSegment()),
              "Connections");
    EXPECT_EQ(window->LastView, "Connections");
    EXPECT_EQ(window->MVScrollPosition, 0);
    EXPECT_EQ(chimes_->calls, QStringList{"stop"});
    EXPECT_EQ(builds_, (QStringList{"iMacs 1 Connections", "iMacs 1 Connections"}));
    ASSERT_TRUE(waitForPage(window, "iMacs model 1 page"));
}

TEST_F(ModelWindowToolbarTest, TheItemsAtMacOS15AndAt14) {
    const QStringList at15{"editor", "addNewMyModel", "NSToolbarFlexibleSpaceItem", "searchfield"};
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(window->MainToolbar->defaultItemIdentifiers(), at15);
    EXPECT_EQ(window->MainToolbar->allowedItemIdentifiers(), at15);
    EXPECT_EQ(window->MainToolbar->identifier(), "vellotrix.modelwindow.compare");
    EXPECT_EQ(window->MainToolbar->itemForItemIdentifier("SEARCHFIELD"),
              window->MainToolbar->SearchFieldItem);
    EXPECT_EQ(window->MainToolbar->itemForItemIdentifier("AddNewMyModel"),
              window->MainToolbar->BtAddMyModelItem);
    EXPECT_EQ(window->MainToolbar->itemForItemIdentifier("Spacing"), nullptr);
    EXPECT_EQ(window->MainToolbar->BtEditorItem->label(), "Back / Forward");
    EXPECT_EQ(window->MainToolbar->SearchFieldItem->minimumSize(), QSize(200, 23));
    window->close();

    qputenv("VELLOTRIX_OS_VERSION", "14.0");
    window = open("iMacs", 0);
    EXPECT_EQ(window->MainToolbar->defaultItemIdentifiers(),
              (QStringList{"editor", "NSToolbarFlexibleSpaceItem", "searchfield"}));
    EXPECT_EQ(window->MainToolbar->BtAddMyModel, nullptr);
    EXPECT_EQ(window->MainToolbar->itemForItemIdentifier("addNewMyModel"), nullptr);
}

TEST_F(ModelWindowToolbarTest, NewMyModelIsOfferedForHardwareOnly) {
    for (const char* software :
         {"MacOS", "MacOSX", "iOS", "tvOS", "WatchOS", "iPadOS", "AUX", "VisionOS",
          "AppleServerSoftware", "ProApps", "macosx", "PROAPPS"}) {
        addModel(software, {{"ModelName", QStringLiteral("Software %1").arg(software)}});
        ModelWindow* window = open(software, 0);
        EXPECT_TRUE(window->MainToolbar->BtAddMyModelItem->isItemHidden()) << software;
        window->close();
    }
    plistDict* model = addModel("iMacs", {{"ModelName", "iMac D"}});
    ModelWindow* window = open("iMacs", 3);
    EXPECT_FALSE(window->MainToolbar->BtAddMyModelItem->isItemHidden());
    EXPECT_EQ(window->MainToolbar->BtAddMyModel->ReferringUUID, model->GetString("UUID"));
    window->GoBack();
    EXPECT_FALSE(window->MainToolbar->BtAddMyModelItem->isItemHidden());
}

TEST_F(ModelWindowToolbarTest, NewMyModelStartsAnEntryOfTheModelAndIsDisabledWithoutEditor) {
    ModelWindow* without = open("iMacs", 1);
    EXPECT_FALSE(without->MainToolbar->BtAddMyModel->isEnabled());
    without->close();

    QStringList started;
    seams::registry().NewMyModelWindow = [&](bool hasModel, const QString& uuid) {
        started << QStringLiteral("%1 %2").arg(hasModel).arg(uuid);
    };
    ModelWindow* window = open("iMacs", 1);
    ASSERT_TRUE(window->MainToolbar->BtAddMyModel->isEnabled());
    QTest::mouseClick(window->MainToolbar->BtAddMyModel, Qt::LeftButton);
    EXPECT_EQ(started, QStringList{"1 " + window->record()->GetString("UUID")});
}

TEST_F(ModelWindowToolbarTest, TheFieldSearchesOnReturnOnlyAndEachWindowItsOwnSheet) {
    ModelWindow* first = open("iMacs", 0);
    ModelWindow* second = open("iMacs", 1);
    ASSERT_TRUE(waitForPage(first, "iMacs model 0 page"));
    ASSERT_TRUE(waitForPage(second, "iMacs model 1 page"));
    NSToolbarSearchFieldMW* field = second->MainToolbar->SearchField;
    field->setFocus();
    QTest::keyClicks(field, "model");
    EXPECT_FALSE(second->ModelView->hasMatches());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(second->ModelView->searchCoordinatesStart.size(), 1);
    EXPECT_FALSE(first->ModelView->hasMatches());
}

}  // namespace
