#include <gtest/gtest.h>

#include "CatalogDocuments.h"
#include "PictureFiles.h"
#include "seams/Seams.h"
#include "shell/CatalogPictures.h"
#include "store/AppServices.h"
#include "store/Preferences.h"

using namespace InfoWindowMethods;

namespace {

class CatalogPicturesTest : public testing::Test {
  protected:
    void SetUp() override {
        resources_ = test::emptyResources();
        prefs_ = test::emptyDocument("prefs.plist");
        store::preferences().open(prefs_.get());
    }

    void TearDown() override {
        store::preferences().open(nullptr);
        seams::registry().CurrentDisplayRetina = nullptr;
    }

    void displayIsRetina(bool retina) {
        seams::registry().CurrentDisplayRetina = [retina](QWidget*) { return retina; };
    }

    QString resources_;
    std::unique_ptr<plist> prefs_;
};

TEST_F(CatalogPicturesTest, IconsComeFromModels128AndImagesFromImages) {
    test::writePicture(resources_ + "/Images/Models128/imac.png", 128);
    test::writePicture(resources_ + "/Images/imac.png", 400);
    test::writePicture(resources_ + "/Images/cube.png", 300);

    EXPECT_EQ(IWLoadGraphics("icon", "imac.png").width(), 128);
    EXPECT_EQ(IWLoadGraphics("IMAGE", "imac.png").width(), 400);
    EXPECT_TRUE(IWLoadGraphics("Icon", "cube.png").isNull());
    EXPECT_TRUE(IWLoadGraphics("Icons", "imac.png").isNull());
    EXPECT_TRUE(IWLoadGraphics("", "imac.png").isNull());
    EXPECT_TRUE(IWLoadGraphics("Image", "missing.png").isNull());
}

TEST_F(CatalogPicturesTest, NamesThatLeaveTheirFolderAreRefused) {
    test::writePicture(resources_ + "/Images/imac.png", 400);
    test::writePicture(resources_ + "/outside.png", 10);

    for (const char* name : {"../imac.png", "../../outside.png", "Models128/../imac.png",
                             "..\\outside.png", "", ".."}) {
        EXPECT_TRUE(IWLoadGraphics("Icon", name).isNull()) << name;
        EXPECT_TRUE(IWLoadGraphics("Image", name).isNull()) << name;
    }
}

TEST_F(CatalogPicturesTest, TheFlagOfAMissingCurrencyIsTheStoredDefaultUSD) {
    test::writePicture(resources_ + "/Images/Flags16/USD.png", 16);
    test::writePicture(resources_ + "/Images/Flags32/USD.png", 32);
    displayIsRetina(false);

    EXPECT_EQ(IWLoadCurrencyFlag(nullptr).width(), 16);
    EXPECT_EQ(prefs_->root()->GetString("Currency"), "USD");
    EXPECT_FALSE(appServices().GlobalUseRetinaGraphics);

    displayIsRetina(true);
    EXPECT_EQ(IWLoadCurrencyFlag(nullptr).width(), 32);
    EXPECT_TRUE(appServices().GlobalUseRetinaGraphics);
}

TEST_F(CatalogPicturesTest, ACurrencyWithoutAFlagOrWithAPathGivesNoPicture) {
    test::writePicture(resources_ + "/Images/Flags16/USD.png", 16);
    test::writePicture(resources_ + "/Images/USD.png", 16);
    displayIsRetina(false);

    for (const char* code : {"EUR", "../USD", "Flags16/USD"}) {
        prefs_->root()->SetString("Currency", code);
        EXPECT_TRUE(IWLoadCurrencyFlag(nullptr).isNull()) << code;
    }
}

}  // namespace
