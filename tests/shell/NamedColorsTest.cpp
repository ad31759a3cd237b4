#include <gtest/gtest.h>

#include <QDir>

#include "QtPrinters.h"
#include "shell/InterfaceMethods.h"
#include "shell/NamedColors.h"
#include "shell/ShellPreferences.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace {

using shell::namedSystemColor;

class NamedColorsTest : public testing::Test {
  protected:
    void SetUp() override {
        prefs_ = std::make_unique<plist>(
            QDir(test::TestEnvironment::temporaryFolder()).filePath("prefs.plist"));
        shell::setPreferencesDocument(prefs_.get());
    }

    void TearDown() override {
        useAppearance("System");
        shell::setPreferencesDocument(nullptr);
    }

    void useAppearance(const QString& style) {
        prefs_->root()->SetString(QStringLiteral("VellotrixUserInterfaceStyle"), style);
        InterfaceMethods::SetAppAppearance(false);
    }

    std::unique_ptr<plist> prefs_;
};

TEST_F(NamedColorsTest, AccentColoursFollowTheAppearanceAndFixedOnesDoNot) {
    useAppearance("Light");
    EXPECT_EQ(namedSystemColor("systemRedColor"), QColor(255, 59, 48));
    EXPECT_EQ(namedSystemColor("SYSTEMREDCOLOR"), QColor(255, 59, 48));
    EXPECT_EQ(namedSystemColor("greenColor"), QColor(0, 255, 0));
    const QColor lightText = namedSystemColor("textColor");
    useAppearance("Dark");
    EXPECT_EQ(namedSystemColor("systemRedColor"), QColor(255, 69, 58));
    EXPECT_EQ(namedSystemColor("greenColor"), QColor(0, 255, 0));
    EXPECT_NE(namedSystemColor("textColor"), lightText);
}

TEST_F(NamedColorsTest, AnUnknownNameIsBlack) {
    EXPECT_EQ(namedSystemColor("noSuchColor"), QColor(Qt::black));
    EXPECT_EQ(namedSystemColor(""), QColor(Qt::black));
}

}  // namespace
