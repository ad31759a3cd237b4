// The model window's menu commands, their enabling, and the colour label.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ModelWindowFixture.h"
#include "app/Application.h"
#include "seams/Seams.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/plistDict.h"

namespace {

class ModelWindowMenusTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        if (bar().members("ColorLabelMenu").size() < 9) {
            App().LoadLabelMenu();
        }
        for (const char* name : {"iMac A", "iMac B", "iMac C"}) {
            addModel("iMacs", {{"ModelName", name}});
        }
        addModel("MacOS", {{"ModelName", "Mac OS 9"}});
        seams::registry().FeedbackWindow = [this](const QString& name) {
            requests_ << "Feedback " + name;
        };
        seams::registry().NewMyModelWindow = [this](bool hasModel, const QString& uuid) {
            requests_ << QStringLiteral("NewMyModel %1 %2").arg(hasModel).arg(uuid);
        };
    }

    void TearDown() override {
        seams::registry().FeedbackWindow = nullptr;
        bar().findMember("ColorLabelMenu", 5)->setText("Yellow");
        ModelWindowTest::TearDown();
    }

    static MenuBar& bar() { return App().menuBar(); }

    static bool enabled(const char* item) {
        bar().enableMenuItems();
        return bar().findItem(item)->isEnabled();
    }

    static plistDict* annotations(ModelWindow* window) {
        return App()
            .resources->root()
            ->child("ModelData")
            ->child(window->record()->GetString("UUID"));
    }

    // The label tab as the window paints it, on a transparent picture.
    static QColor paintedLabel(ModelWindow* window) {
        QImage picture(window->ColorLabelCanvas->size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter g(&picture);
        window->ColorLabelCanvas_Paint(g);
        g.end();
        return picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }
};

TEST_F(ModelWindowMenusTest, TheWindowEnablesItsItemsAndNewMyModelForHardwareOnly) {
    ModelWindow* window = open("iMacs", 1);
    for (const char* item : {"FilePrint", "FileClose", "EditPreviousTab", "EditNextTab",
                             "EditSelectAll", "AppleReportBugs", "ColorLabel", "FileNewMyModel"}) {
        EXPECT_TRUE(enabled(item)) << item;
    }
    for (MenuItem* label : bar().members("ColorLabelMenu")) {
        EXPECT_TRUE(label->isEnabled()) << label->text().toStdString();
    }
    EXPECT_FALSE(enabled("EditUndo"));
    EXPECT_FALSE(enabled("EditRedo"));
    window->CommentsFieldUndo->Backup("Text change", window->notes);
    EXPECT_TRUE(enabled("EditUndo"));
    window->CommentsFieldUndo->Undo();
    EXPECT_FALSE(enabled("EditUndo"));
    EXPECT_TRUE(enabled("EditRedo"));

    open("MacOS", 0);
    EXPECT_FALSE(enabled("FileNewMyModel"));
    EXPECT_TRUE(enabled("FilePrint"));
}

TEST_F(ModelWindowMenusTest, NextAndPreviousModelStepOnlyWhereTheToolbarAllows) {
    ModelWindow* window = open("iMacs", 2);
    bar().choose("EditNextTab");
    EXPECT_EQ(window->windowTitle(), "iMac C");
    bar().choose("EditPreviousTab");
    EXPECT_EQ(window->windowTitle(), "iMac B");
    EXPECT_EQ(window->ModelIndex, 1);
}

TEST_F(ModelWindowMenusTest, SelectAllSelectsTheHiddenNotes) {
    ModelWindow* window = open("iMacs", 0);
    window->notes->setPlainText("remember the RAM");
    ASSERT_FALSE(window->notes->isVisible());
    bar().choose("EditSelectAll");
    EXPECT_EQ(window->notes->textCursor().selectedText(), "remember the RAM");
}

TEST_F(ModelWindowMenusTest, FeedbackNamesTheModelAndNewMyModelStartsAnEntryOfIt) {
    ModelWindow* window = open("iMacs", 1);
    EXPECT_TRUE(bar().choose("AppleReportBugs"));
    EXPECT_TRUE(bar().choose("FileNewMyModel"));
    EXPECT_EQ(requests_, (QStringList{"Feedback iMac B",
                                      "NewMyModel 1 " + window->record()->GetString("UUID")}));
}

TEST_F(ModelWindowMenusTest, AnUnlabelledModelStoresNoneAndPaintsNothing) {
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(annotations(window)->GetType("ColorLabel"), "integer");
    EXPECT_EQ(annotations(window)->GetInteger("ColorLabel", 0), 1);
    EXPECT_EQ(paintedLabel(window).alpha(), 0);
    EXPECT_EQ(window->ColorLabelCanvas->toolTip(), "");
}

TEST_F(ModelWindowMenusTest, AChosenLabelIsStoredPaintedAndNamedUnlessNamedNone) {
    ModelWindow* window = open("iMacs", 0);
    bar().chooseMember("ColorLabelMenu", 7);
    EXPECT_EQ(annotations(window)->GetInteger("ColorLabel", 0), 7);
    EXPECT_EQ(paintedLabel(window), QColor(103, 187, 255));
    EXPECT_EQ(window->ColorLabelCanvas->toolTip(), "Blue");
    EXPECT_TRUE(bar().findMember("ColorLabelMenu", 7)->hasCheckMark());

    bar().findMember("ColorLabelMenu", 5)->setText("nOnE");
    bar().chooseMember("ColorLabelMenu", 5);
    EXPECT_EQ(annotations(window)->GetInteger("ColorLabel", 0), 5);
    EXPECT_EQ(paintedLabel(window), QColor(255, 208, 88));
    EXPECT_EQ(window->ColorLabelCanvas->toolTip(), "");

    bar().chooseMember("ColorLabelMenu", 1);
    EXPECT_EQ(annotations(window)->GetInteger("ColorLabel", 0), 1);
    EXPECT_EQ(paintedLabel(window).alpha(), 0);
}

TEST_F(ModelWindowMenusTest, AStoredLabelShowsOnActivationAndOddValuesCheckNothing) {
    ModelWindow* window = open("iMacs", 0);
    const struct {
        int stored;
        QString tooltip;
    } cases[] = {{4, "Orange"}, {2, ""}, {0, ""}, {9, ""}};
    for (const auto& [stored, tooltip] : cases) {
        annotations(window)->SetInteger("ColorLabel", stored);
        window->Event_Activate();
        EXPECT_EQ(window->LabelIndex, stored);
        EXPECT_EQ(window->ColorLabelCanvas->toolTip(), tooltip) << stored;
    }
    EXPECT_EQ(paintedLabel(window), InterfaceMethods::ApplyMWLabels(9, "Fill"));
}

}  // namespace
