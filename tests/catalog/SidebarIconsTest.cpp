#include <gtest/gtest.h>

#include <QPainter>

#include "PictureFiles.h"
#include "shell/InterfaceMethods.h"
#include "shell/SidebarIcons.h"

using namespace InfoWindowMethods;

namespace {

// Each shipped picture gets a width of its own so the tests can tell which file came back.
const std::pair<const char*, int> kShippedPictures[] = {
    {"VXSBAllModels.png", 11},     {"VXSBAllModels2x.png", 12}, {"VXSBDisplays.png", 13},
    {"VXSBDisplays2x.png", 14},    {"MMSBArchive.png", 15},     {"MMSBArchive@2x.png", 16},
    {"MMSBArchive2x.png", 17},     {"LinkWeb2x.png", 18},       {"Obsolete.png", 19},
    {"VXSBTimelineYears.png", 20},
};

QImage systemPicture(int width) {
    QImage picture(width, 64, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    return picture;
}

class SidebarIconsTest : public testing::Test {
  protected:
    void SetUp() override {
        const QString resources = test::emptyResources();
        for (const auto& [name, width] : kShippedPictures) {
            test::writePicture(resources + '/' + name, width);
        }
        InterfaceMethods::SBIconFolder = systemPicture(61);
        InterfaceMethods::SBIconSmartFolder = systemPicture(62);
        InterfaceMethods::SBIconThisMac = systemPicture(63);
    }
};

TEST_F(SidebarIconsTest, TagsGiveTheirPictureForTheDensity) {
    const std::tuple<const char*, bool, int> cases[] = {
        {"SB.AllModels", false, 11},
        {"sb.allmodels", true, 12},
        {"sb.peripherals", false, 13},
        {"sb.peripherals", true, 14},
        {"sb.mm.archive", false, 15},
        {"sb.mm.archive", true, 16},
        {"sb.web", false, 18},
        {"sb.web", true, 18},
        {"sb.mm.red", true, 19},
        {"sb.timeline.years", false, 20},
        {"sb.folder", true, 61},
        {"sb.category", false, 61},
        {"sb.smartcategory", true, 62},
        {"sb.thismac", false, 63},
        {"sb.mm", true, 63},
    };
    for (const auto& [tag, doubleDensity, width] : cases) {
        EXPECT_EQ(SidebarIcons(tag, doubleDensity).width(), width) << tag << ' ' << doubleDensity;
    }
}

TEST_F(SidebarIconsTest, UnknownTagsAndMissingFilesGiveNoPicture) {
    for (const char* tag : {"", "sb.allmodelsx", "sb.mm.", "sb", "sb.allmodels "}) {
        EXPECT_TRUE(SidebarIcons(tag, false).isNull()) << tag;
    }
    EXPECT_TRUE(SidebarIcons("sb.contact", false).isNull());
}

TEST_F(SidebarIconsTest, AShippedPictureIsOpenedOnceAndShared) {
    const QPixmap first = SidebarIcons("sb.allmodels", false);
    const QPixmap second = SidebarIcons("SB.ALLMODELS", false);
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST_F(SidebarIconsTest, AFailedOpenIsTriedAgainOnTheNextRequest) {
    EXPECT_TRUE(SidebarIcons("sb.contact", true).isNull());
    test::writePicture(qEnvironmentVariable("VELLOTRIX_RESOURCES") + "/ContactCard2x.png", 21);
    EXPECT_EQ(SidebarIcons("sb.contact", true).width(), 21);
}

TEST_F(SidebarIconsTest, SystemPicturesFollowTheirRebuild) {
    QImage rebuilt = systemPicture(64);
    rebuilt.fill(Qt::red);
    InterfaceMethods::SBIconFolder = rebuilt;
    for (const QPixmap& shown :
         {SidebarIcons("sb.folder", false), SidebarIcons("sb.category", true)}) {
        EXPECT_EQ(shown.size(), rebuilt.size());
        EXPECT_EQ(shown.toImage().pixelColor(10, 10), QColor(Qt::red));
    }
}

}  // namespace
