#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "EditorFixture.h"
#include "kit/DatePicker.h"
#include "kit/PagePanel.h"
#include "kit/PopupMenu.h"
#include "kit/SegmentedControl.h"
#include "store/plistDict.h"

namespace {

using test::EditorTest;

TEST_F(EditorTest, FormControlsStandWhereTheyBelongWithTheirLimitsAndStates) {
    MyModelWindow window;
    EXPECT_EQ(window.contentSize(), QSize(515, 600));
    EXPECT_FALSE(window.isVisible());
    const std::pair<QWidget*, QRect> places[] = {
        {window.desc, QRect(108, 39, 365, 25)},
        {window.saveButton, QRect(375, 558, 120, 22)},
        {window.revertButton, QRect(20, 558, 150, 22)},
        {window.originalprice, QRect(223, 250, 250, 22)},
        {window.ip, QRect(179, 250, 185, 22)},
        {window.imei, QRect(179, 490, 294, 22)},
        {window.comments, QRect(188, 310, 285, 208)},
        {window.currentprice, QRect(132, -73, 100, 19)},
        {window.storageMenu, QRect(702, 459, 180, 20)},
        {window.storageMenuLabel, QRect(544, 459, 150, 20)},
    };
    for (const auto& [control, rect] : places) {
        EXPECT_EQ(window.windowRect(control), rect) << control->metaObject()->className();
    }
    const std::pair<QLineEdit*, int> limits[] = {{window.desc, 50},
                                                 {window.originalprice, 25},
                                                 {window.dns, 50},
                                                 {window.contactmanual, 50},
                                                 {window.currentprice, 10}};
    for (const auto& [field, limit] : limits) {
        EXPECT_EQ(field->maxLength(), limit);
    }
    EXPECT_EQ(window.number->maxLength(), 32767);  // no limit of its own
    for (QWidget* disabled : std::initializer_list<QWidget*>{
             window.storageMenu, window.ColorSelection, window.PurchaseDatePickerNS,
             window.WarrantyEndPickerNS, window.ScreenSharing, window.revertButton,
             window.saveButton}) {
        EXPECT_FALSE(disabled->isEnabled());
    }
    EXPECT_EQ(window.storageMenu->SelectedRowIndex(), -1);
    EXPECT_TRUE(window.DateFormatError->isHidden());
    EXPECT_TRUE(window.ModelArchivedCheckbox->isHidden());
    EXPECT_GT(window.comments->frameWidth(), 0) << "the comments area has a border";
    window.comments->setPlainText(QString(5000, 'x'));
    EXPECT_EQ(window.comments->toPlainText().size(), 4096);
}

TEST_F(EditorTest, DatePickersShowTheLongestDateWholeBesideRecurring) {
    MyModelWindow window;
    window.PagePanel1->setCurrentIndex(1);
    window.show();
    for (kit::DatePicker* picker : {window.PurchaseDatePickerNS, window.WarrantyEndPickerNS}) {
        picker->setUnset(false);
        picker->setDate(QDate(2026, 9, 30));
        const QLineEdit* text = picker->findChild<QLineEdit*>();
        ASSERT_EQ(picker->shownText(), "September 30, 2026");
        EXPECT_GE(text->contentsRect().width() - 4,
                  text->fontMetrics().horizontalAdvance(picker->shownText()));
    }
    EXPECT_GT(window.windowRect(window.CoverageIsRecurring).left(),
              window.windowRect(window.WarrantyEndPickerNS).right() + 4);
}

TEST_F(EditorTest, TabsAreCentredAndTheDividerMeetsThem) {
    MyModelWindow window;
    const QRect tabs = window.windowRect(window.MacControl);
    EXPECT_EQ(tabs.left(), (515 - tabs.width()) / 2);
    EXPECT_EQ(window.DividerWidth, tabs.left());
    EXPECT_EQ(window.DividerIndent, tabs.left() + tabs.width());
    EXPECT_EQ(window.MacControl->segmentWidth(0), 80);
    EXPECT_EQ(window.MacControl->segmentWidth(3), 72);
}

TEST_F(EditorTest, TheRememberedTabOpensOrElseTheGeneralPage) {
    const std::pair<std::optional<qint64>, int> cases[] = {
        {std::nullopt, 0}, {2, 2}, {7, 0}, {-1, 0}};
    for (const auto& [stored, page] : cases) {
        plistDict* tabs = prefs()->child("Categories")->child("MyModels");
        if (stored) {
            tabs->SetInteger("Tab", *stored);
        } else if (tabs->Exists("Tab")) {
            tabs->Remove(QStringLiteral("Tab"));
        }
        MyModelWindow window;
        EXPECT_EQ(window.PagePanel1->currentIndex(), page) << stored.value_or(99);
        EXPECT_EQ(window.MacControl->selectedSegment(), page);
        EXPECT_EQ(tabs->GetInteger("Tab", 99), stored.value_or(0));
    }
}

TEST_F(EditorTest, ClickingATabShowsItsPageAndRemembersItForTheNextEditor) {
    MyModelWindow first;
    first.resize(first.size());
    first.show();
    QTest::mouseClick(first.MacControl->findChildren<QAbstractButton*>().at(2), Qt::LeftButton);
    EXPECT_EQ(first.PagePanel1->currentIndex(), 2);
    plistDict* tabs = prefs()->child("Categories")->child("MyModels");
    EXPECT_EQ(tabs->GetInteger("Tab"), 2);
    EXPECT_EQ(tabs->GetString("LastTab"), "Network");
    MyModelWindow second;
    EXPECT_EQ(second.PagePanel1->currentIndex(), 2);
}

}  // namespace
