// The segment control of the sheet and the choice of a segment.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QtTest/QTest>
#include <cmath>

#include "ModelWindowFixture.h"
#include "specsheet/PageHandover.h"
#include "store/plistDict.h"

namespace {

class ModelWindowSegmentsTest : public test::ModelWindowTest {
  protected:
    void SetUp() override {
        ModelWindowTest::SetUp();
        addModel("iMacs", {{"ModelName", "iMac A"}});
    }

    static QStringList segments(ModelWindow* window) {
        QStringList captions;
        for (int i = 0; i < window->ModelSelectionControl->segmentCount(); ++i) {
            captions << window->ModelSelectionControl->segmentLabel(i);
        }
        return captions;
    }

    static QString selected(ModelWindow* window) {
        return window->ModelSelectionControl->segmentLabel(
            window->ModelSelectionControl->selectedSegment());
    }
};

TEST_F(ModelWindowSegmentsTest, TheDefinitionsTitlesAndNotesAreCentredBetweenTheSeparators) {
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(segments(window), (QStringList{"General", "Connections", "History", "Notes"}));
    EXPECT_EQ(selected(window), "General");

    QFont font;
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    int sum = 0;
    for (int i = 0; i < 4; ++i) {
        const int width = int(std::ceil(metrics.horizontalAdvance(segments(window)[i]))) + 25;
        EXPECT_EQ(window->ModelSelectionControl->segmentWidth(i), width);
        sum += width;
    }
    const QRect control = window->ModelSelectionControl->geometry();
    EXPECT_EQ(control.width(), sum + 5);
    EXPECT_EQ(control.left(), 325 - (sum + 5) / 2);
    EXPECT_EQ(window->LeftSeparator->geometry(), QRect(0, control.top(), control.left() + 1, 24));
    EXPECT_EQ(window->RightSeparator->geometry(),
              QRect(control.right(), control.top(), 650 - control.right(), 24));
}

TEST_F(ModelWindowSegmentsTest, ARememberedSegmentTheSheetLacksGivesWayToTheFirst) {
    writeDefinition("spectemplate-pod-ipad.xml", {"Overview", "Ports"});
    addModel("iMacs", {{"ModelName", "iMac Pod"}, {"TemplateFile", "spectemplate-pod.xml"}});
    prefs()->SetString("IWSelectedSegmentName", "History");
    ModelWindow* window = open("iMacs", 1);
    EXPECT_EQ(selected(window), "Overview");
    EXPECT_EQ(window->LastView, "Overview");
    EXPECT_EQ(prefs()->GetString("IWSelectedSegmentName"), "Overview");
    EXPECT_EQ(prefs()->GetInteger("IWSelectedSegment"), 0);
    EXPECT_EQ(builds_.last(), "iMacs 1 Overview");
}

TEST_F(ModelWindowSegmentsTest, TheNotesSegmentShowsTheNotesPanelAndDisablesTheSearchField) {
    prefs()->SetString("IWSelectedSegmentName", "notes");
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(selected(window), "Notes");
    EXPECT_EQ(window->LastView, "Notes");
    EXPECT_TRUE(window->notespanel->isVisible());
    EXPECT_FALSE(window->ModelView->isVisible());
    EXPECT_FALSE(window->MainToolbar->SearchField->isEnabled());

    QTest::mouseClick(window->ModelSelectionControl->findChild<QWidget*>("segment1"),
                      Qt::LeftButton);
    EXPECT_EQ(window->LastView, "Connections");
    EXPECT_EQ(prefs()->GetString("IWSelectedSegmentName"), "Connections");
    EXPECT_EQ(prefs()->GetInteger("IWSelectedSegment"), 1);
    EXPECT_FALSE(window->notespanel->isVisible());
    EXPECT_TRUE(window->ModelView->isVisible());
    EXPECT_TRUE(window->MainToolbar->SearchField->isEnabled());
    EXPECT_EQ(builds_.last(), "iMacs 0 Connections");
}

// The page built as a window opens or steps under Notes is not left in the Caches folder.
TEST_F(ModelWindowSegmentsTest, UnderNotesNoBuiltPageStaysBehind) {
    addModel("iMacs", {{"ModelName", "iMac B"}});
    prefs()->SetString("IWSelectedSegmentName", "Notes");
    ModelWindow* window = open("iMacs", 0);
    EXPECT_EQ(builds_.last(), "iMacs 0 Notes");
    EXPECT_FALSE(QFile::exists(specsheet::PageHandoverFile()));

    window->GoForward();
    EXPECT_EQ(builds_.last(), "iMacs 1 Notes");
    EXPECT_FALSE(QFile::exists(specsheet::PageHandoverFile()));
}

TEST_F(ModelWindowSegmentsTest,
       AnUnreadableDefinitionLeavesTheControlEmptyAndShowsTheHandedOverPage) {
    writeResource("Templates/spectemplate-broken-ipad.xml", "<plist><array><dict>");
    addModel("iMacs", {{"ModelName", "iMac Broken"}, {"TemplateFile", "spectemplate-broken.xml"}});
    prefs()->SetString("IWSelectedSegmentName", "History");
    prompts_.answerAlert(kit::AlertButton::Action);
    ModelWindow* window = open("iMacs", 1);
    ASSERT_EQ(prompts_.alerts().size(), 1u);
    EXPECT_TRUE(prompts_.alerts()[0].message.startsWith("Error parsing template XML: "));
    EXPECT_GT(prompts_.alerts()[0].message.size(), QString("Error parsing template XML: ").size());
    EXPECT_EQ(window->ModelSelectionControl->segmentCount(), 0);
    EXPECT_EQ(window->LastView, "History");
    EXPECT_EQ(builds_, QStringList{"iMacs 1 History"});
    EXPECT_TRUE(waitForPage(window, "iMacs model 1 page"));
}

}  // namespace
