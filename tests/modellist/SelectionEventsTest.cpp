// The model list's opening and selection events: headings, count, label menu, Remove.
#include <gtest/gtest.h>

#include <vector>

#include "ModelListFixture.h"
#include "app/Application.h"
#include "shell/Menu.h"
#include "store/plistDict.h"

namespace {

class SelectionEventsTest : public test::ModelListFixture {
  protected:
    void SetUp() override {
        ModelListFixture::SetUp();
        // The colour-label submenu, built once as start-up builds it.
        if (Menu::Instance().findMember("ColorLabelMenu", 1) == nullptr) {
            App().LoadLabelMenu();
        }
        Menu::Instance().applicationHandlers().onEnableMenuItems(
            [this](MenuBar&) { ++enablingPasses; });
    }

    void TearDown() override {
        Menu::Instance().applicationHandlers().onEnableMenuItems({});
        ModelListFixture::TearDown();
    }

    void addRows(int count) {
        for (int i = 0; i < count; ++i) {
            list().addRow(QStringList{"Model", "", "iMacs", QString::number(i),
                                      "uuid-" + QString::number(i), "0"});
        }
    }

    bool removeEnabled() const { return window->MainToolbar->BtEditor->isSegmentEnabled(1); }

    int enablingPasses = 0;
};

TEST_F(SelectionEventsTest, OpeningNamesTheThreeColumns) {
    EXPECT_EQ(list().heading(0), "Name");
    EXPECT_EQ(list().heading(1), "Serial Number");
    EXPECT_EQ(list().heading(2), "Type");
}

TEST_F(SelectionEventsTest, CountLabelCountsAllRows) {
    const struct {
        int rows;
        const char* text;
    } cases[] = {{0, "No category selected."}, {1, "1 model"}, {12, "12 models"}};
    for (const auto& c : cases) {
        list().removeAllRows();
        addRows(c.rows);
        list().setSelectedRow(c.rows > 0 ? 0 : -1);
        EXPECT_EQ(window->items->text(), c.text);
    }
    EXPECT_GT(enablingPasses, 0);
}

// The check mark of the colour-label submenu follows the label of the row at the
// selection index; an unlabelled row checks "None".
TEST_F(SelectionEventsTest, LabelMenuFollowsTheRowAtTheSelectionIndex) {
    addRows(3);
    annotations()->child("ModelData")->child("uuid-1")->SetInteger("ColorLabel", 5);
    annotations()->child("ModelData")->child("uuid-2")->SetInteger("ColorLabel", 7);
    list().setSelectedRow(1);
    EXPECT_EQ(App().LabelMenuTitle(), "Yellow");
    list().setRowSelected(2, true);
    EXPECT_EQ(App().LabelMenuTitle(), "Yellow");
    list().setSelectedRow(-1);
    EXPECT_EQ(App().LabelMenuTitle(), "None");
    list().setSelectedRow(1);
    list().setSelectedRow(0);
    EXPECT_EQ(App().LabelMenuTitle(), "None");
    EXPECT_EQ(annotations()->child("ModelData")->child("uuid-0")->GetInteger("ColorLabel", 0), 1);
}

TEST_F(SelectionEventsTest, RemoveFollowsMyModelsRowsAndSmartCategories) {
    addRows(2);
    list().setSelectedRow(0);
    EXPECT_FALSE(removeEnabled());

    list().PrepareMyModels(true);
    list().setSelectedRow(0);
    EXPECT_TRUE(removeEnabled());
    list().setSelectedRow(-1);
    EXPECT_FALSE(removeEnabled());

    list().PrepareMyModels(false);
    selectSidebarRow(*window->clist, "Smart Categories");
    window->clist->setRowTag(0, "sb.smartcategory");
    list().setSelectedRow(-1);
    EXPECT_FALSE(removeEnabled());
    window->clist->setCell(0, 0, "Big Macs");
    list().setSelectedRow(-1);
    EXPECT_TRUE(removeEnabled());
}

TEST_F(SelectionEventsTest, BeforeTheToolbarIsReadyRemoveIsLeftAlone) {
    addRows(1);
    list().PrepareMyModels(true);
    window->MainToolbarReady = false;
    list().setSelectedRow(0);
    EXPECT_FALSE(removeEnabled());
    EXPECT_EQ(window->items->text(), "1 model");
    window->MainToolbarReady = true;
}

}  // namespace
