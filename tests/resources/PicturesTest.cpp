// Every picture the build ships opens as a PNG of the size its folder or name promises,
// and every double-density picture is twice the size of its normal one.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include "support/TestEnvironment.h"

namespace {

QString resources() {
    return test::TestEnvironment::buildResources();
}

QSize pngSize(const QString& path) {
    QImageReader reader(path);
    if (reader.format() != "png") {
        return {};
    }
    const QImage image = reader.read();
    return image.isNull() ? QSize() : image.size();
}

QStringList pngFiles(const QString& folder) {
    return QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
}

TEST(Pictures, EveryPngInResourcesOpens) {
    QDirIterator it(resources(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_TRUE(pngSize(path).isValid()) << path.toStdString();
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(Pictures, FoldersHoldPicturesOfTheirSize) {
    const struct {
        const char* folder;
        int side;
    } folders[] = {{"Images/Models128", 128}, {"Images/Models64", 64},
                   {"Images/Models32", 32},   {"Images/Flags16", 16},
                   {"Images/Flags32", 32},    {"Images/SupportStatus", 32}};
    for (const auto& [folder, side] : folders) {
        const QString path = resources() + '/' + folder;
        const QStringList files = pngFiles(path);
        EXPECT_FALSE(files.isEmpty()) << folder;
        for (const QString& file : files) {
            EXPECT_EQ(pngSize(path + '/' + file), QSize(side, side))
                << folder << '/' << file.toStdString();
        }
    }
}

TEST(Pictures, EveryModelIconComesInAllThreeSizes) {
    const QStringList large = pngFiles(resources() + "/Images/Models128");
    EXPECT_EQ(pngFiles(resources() + "/Images/Models64"), large);
    EXPECT_EQ(pngFiles(resources() + "/Images/Models32"), large);
    EXPECT_TRUE(large.contains("new_device.png"));
}

TEST(Pictures, EveryCurrencyHasItsFlagInBothSizes) {
    for (const char* code :
         {"AUD", "CAD", "CNY", "EUR", "HKD", "JPY", "GBP", "NZD", "NOK", "SEK", "CHF", "USD"}) {
        for (const char* folder : {"Flags16", "Flags32"}) {
            EXPECT_TRUE(QFileInfo::exists(resources() + "/Images/" + folder + '/' + code + ".png"))
                << folder << '/' << code;
        }
    }
}

TEST(Pictures, StatusPicturesCoverTheValuesThePagesShow) {
    for (const char* status :
         {"Supported", "Vintage", "Obsolete", "Mixed", "Mixed2", "Mixed3", "--"}) {
        EXPECT_TRUE(QFileInfo::exists(resources() + "/Images/SupportStatus/" + status + ".png"))
            << status;
    }
}

TEST(Pictures, PhotographsHaveDoubleDensityVariantsTwiceTheirSize) {
    const QString images = resources() + "/Images";
    const QStringList files = pngFiles(images);
    for (const QString& file : files) {
        if (file.contains("@2x")) {
            continue;
        }
        const QString doubled = QString(file).replace(".png", "@2x.png");
        ASSERT_TRUE(files.contains(doubled)) << file.toStdString();
        EXPECT_EQ(pngSize(images + '/' + doubled), pngSize(images + '/' + file) * 2)
            << file.toStdString();
    }
}

TEST(Pictures, NamedPicturesExistAtTheirSizes) {
    const struct {
        const char* normal;
        const char* doubled;
        int side;
    } pairs[] = {
        {"VXSBAllModels", "VXSBAllModels2x", 18},
        {"VXSBCurrentModels", "VXSBCurrentModels2x", 18},
        {"VXSBHistory", "VXSBHistory2x", 18},
        {"VXSBTimeline", "VXSBTimeline2x", 18},
        {"VXSBTimelineYears", "VXSBTimelineYears2x", 18},
        {"VXSBDesktops", "VXSBDesktops2x", 18},
        {"VXSBNotebooks", "VXSBNotebooks2x", 18},
        {"VXSBDevices", "VXSBDevices2x", 18},
        {"VXSBDisplays", "VXSBDisplays2x", 18},
        {"VXSBServers", "VXSBServers2x", 18},
        {"VXSBSoftware", "VXSBSoftware2x", 18},
        {"MMSBArchive", "MMSBArchive@2x", 18},
        {"SpecificationEntry", "SpecificationEntry2x", 16},
        {"ContactCard", "ContactCard2x", 18},
    };
    for (const auto& [normal, doubled, side] : pairs) {
        EXPECT_EQ(pngSize(resources() + '/' + normal + ".png"), QSize(side, side)) << normal;
        EXPECT_EQ(pngSize(resources() + '/' + doubled + ".png"), QSize(side, side) * 2) << doubled;
    }
    const struct {
        const char* name;
        QSize size;
    } singles[] = {
        {"LinkWeb2x", {32, 32}},
        {"LinkDocument2x", {32, 32}},
        {"Supported", {36, 36}},
        {"Vintage", {36, 36}},
        {"Obsolete", {36, 36}},
        {"SBIconFolder", {128, 128}},
        {"SBIconSmartFolder", {128, 128}},
        {"SBIconThisMac", {128, 128}},
        {"VellotrixIconLarge", {256, 256}},
        {"VellotrixIconHuge", {512, 512}},
        {"Vellotrix_with_Background", {512, 512}},
        {"AboutTexturedBackground", {1200, 680}},
        {"Nebulith", {480, 320}},
    };
    for (const auto& [name, size] : singles) {
        EXPECT_EQ(pngSize(resources() + '/' + name + ".png"), size) << name;
    }
}

}  // namespace
