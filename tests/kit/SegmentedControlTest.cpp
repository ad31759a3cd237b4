#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include "kit/SegmentedControl.h"

using kit::SegmentedControl;
using Mode = SegmentedControl::TrackingMode;

namespace {

class SegmentedControlTest : public testing::Test {
  protected:
    void SetUp() override {
        control.setSegmentCount(3);
        control.show();
    }

    void click(int segment) {
        auto* button = control.findChild<QToolButton*>(QStringLiteral("segment%1").arg(segment));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    SegmentedControl control;
};

}  // namespace

TEST_F(SegmentedControlTest, SelectOneKeepsTheClickedSegmentAndActsOnEveryClick) {
    control.setTrackingMode(Mode::SelectOne);
    QSignalSpy actions(&control, &SegmentedControl::Action);

    click(1);
    EXPECT_EQ(control.selectedSegment(), 1);
    click(1);
    EXPECT_EQ(control.selectedSegment(), 1);
    click(2);
    EXPECT_EQ(control.selectedSegment(), 2);
    EXPECT_FALSE(control.isSegmentSelected(1));
    EXPECT_EQ(actions.count(), 3);
}

TEST_F(SegmentedControlTest, SelectAnyTogglesSegmentsAndReportsTheLastSelected) {
    control.setTrackingMode(Mode::SelectAny);
    QSignalSpy actions(&control, &SegmentedControl::Action);

    click(0);
    click(2);
    EXPECT_TRUE(control.isSegmentSelected(0));
    EXPECT_TRUE(control.isSegmentSelected(2));
    EXPECT_EQ(control.selectedSegment(), 2);

    click(2);
    EXPECT_FALSE(control.isSegmentSelected(2));
    EXPECT_EQ(control.selectedSegment(), 0);
    EXPECT_EQ(actions.count(), 3);
}

TEST_F(SegmentedControlTest, MomentaryShowsTheClickedSegmentOnlyDuringTheAction) {
    control.setTrackingMode(Mode::Momentary);
    QList<int> seenDuringAction;
    QObject::connect(&control, &SegmentedControl::Action,
                     [&] { seenDuringAction.append(control.selectedSegment()); });

    click(0);
    EXPECT_EQ(control.selectedSegment(), -1);
    EXPECT_FALSE(control.isSegmentSelected(0));
    click(0);
    click(1);
    EXPECT_EQ(seenDuringAction, (QList<int>{0, 0, 1}));
    EXPECT_EQ(control.selectedSegment(), -1);
}

TEST_F(SegmentedControlTest, ADisabledSegmentIgnoresClicksWhileTheOthersStillAct) {
    control.setTrackingMode(Mode::Momentary);
    control.setSegmentEnabled(0, false);
    QSignalSpy actions(&control, &SegmentedControl::Action);

    click(0);
    EXPECT_EQ(actions.count(), 0);
    EXPECT_FALSE(control.isSegmentEnabled(0));
    EXPECT_TRUE(control.isSegmentEnabled(1));

    click(1);
    EXPECT_EQ(actions.count(), 1);
}

TEST_F(SegmentedControlTest, SelectionByCodeSendsNoAction) {
    QSignalSpy actions(&control, &SegmentedControl::Action);
    control.setTrackingMode(Mode::SelectOne);
    control.setSelectedSegment(2);
    EXPECT_EQ(control.selectedSegment(), 2);
    control.setSelectedSegment(-1);
    EXPECT_EQ(control.selectedSegment(), -1);
    EXPECT_EQ(actions.count(), 0);
}

TEST_F(SegmentedControlTest, SwitchingToSelectOneKeepsOnlyOneSelectedSegment) {
    control.setTrackingMode(Mode::SelectAny);
    control.setSegmentSelected(1, true);
    control.setSegmentSelected(2, true);
    control.setTrackingMode(Mode::SelectOne);
    EXPECT_EQ(control.selectedSegment(), 1);
    EXPECT_FALSE(control.isSegmentSelected(2));

    control.setTrackingMode(Mode::Momentary);
    EXPECT_EQ(control.selectedSegment(), -1);
}

TEST_F(SegmentedControlTest, SegmentsKeepTheirLabelTagWidthAndImage) {
    QPixmap picture(10, 12);
    picture.fill(Qt::black);
    control.setSegmentLabel(0, QStringLiteral("All specifications"));
    control.setSegmentTag(1, 7);
    control.setSegmentWidth(1, 125);
    control.setSegmentImage(2, QIcon(picture), QSize(10, 12));

    EXPECT_EQ(control.segmentLabel(0), QStringLiteral("All specifications"));
    EXPECT_EQ(control.segmentTag(1), 7);
    EXPECT_EQ(control.segmentWidth(1), 125);
    EXPECT_EQ(control.findChild<QToolButton*>(QStringLiteral("segment1"))->width(), 125);
    EXPECT_FALSE(control.segmentImage(2).isNull());
    EXPECT_EQ(control.findChild<QToolButton*>(QStringLiteral("segment2"))->iconSize(),
              QSize(10, 12));
    EXPECT_EQ(control.segmentTag(5), 0);
}
