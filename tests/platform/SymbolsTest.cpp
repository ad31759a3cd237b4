#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>

#include "platform/Symbols.h"
#include "support/TestEnvironment.h"

using platform::Symbols;

namespace {

// A symbol that covers the left half of its square.
const char* const kLeftHalf =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
    "<path d=\"M0 0H12V24H0Z\"/></svg>";

class SymbolsTest : public testing::Test {
  protected:
    void SetUp() override {
        resources_ = test::TestEnvironment::temporaryFolder() + "/Resources";
        QDir().mkpath(resources_ + "/Symbols");
        write(resources_ + "/Symbols/half.svg", kLeftHalf);
        write(resources_ + "/outside.svg", kLeftHalf);
        qputenv("VELLOTRIX_RESOURCES", resources_.toUtf8());
    }

    static void write(const QString& path, const QByteArray& data) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    QString resources_;
};

TEST_F(SymbolsTest, DrawsTheSymbolInTheTintAtTheDeviceRatio) {
    const QImage image = Symbols::image("half", QSize(20, 20), QColor(200, 30, 40), 2.0);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixelColor(8, 20), QColor(200, 30, 40));
    EXPECT_EQ(image.pixelColor(32, 20).alpha(), 0);
}

TEST_F(SymbolsTest, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"", "../outside", "..", "a/b", "a\\b", "half/..", "x..y"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Symbols::isAcceptableName(name));
        EXPECT_TRUE(Symbols::filePath(name).isEmpty());
        EXPECT_TRUE(Symbols::image(name, QSize(16, 16), Qt::black).isNull());
        EXPECT_TRUE(Symbols::icon(name).isNull());
    }
    EXPECT_TRUE(Symbols::isAcceptableName("checkmark.circle.fill"));
}

TEST_F(SymbolsTest, AMissingSymbolGivesNothing) {
    EXPECT_FALSE(Symbols::exists("gear"));
    EXPECT_TRUE(Symbols::pixmap("gear", QSize(16, 16), Qt::black).isNull());
    EXPECT_TRUE(Symbols::icon("gear", Qt::black).isNull());
    EXPECT_TRUE(Symbols::exists("half"));
}

TEST_F(SymbolsTest, AnIconWithoutTintFollowsThePaletteAndDimsWhenDisabled) {
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::WindowText, QColor(10, 90, 220));
    QApplication::setPalette(palette);
    const QIcon icon = Symbols::icon("half");
    const QImage normal = icon.pixmap(QSize(16, 16)).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QApplication::setPalette(saved);

    ASSERT_EQ(normal.size(), QSize(16, 16));
    EXPECT_EQ(normal.pixelColor(4, 8), QColor(10, 90, 220));
    EXPECT_LT(disabled.pixelColor(4, 8).alpha(), 255);
    EXPECT_GT(disabled.pixelColor(4, 8).alpha(), 0);

    const QImage red = Symbols::icon("half", Qt::red).pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(red.pixelColor(4, 8), QColor(Qt::red));
}

TEST(ShippedSymbols, TheBuildsSymbolsLoad) {
    EXPECT_FALSE(Symbols::image("gear", QSize(24, 24), Qt::black).isNull());
    EXPECT_FALSE(Symbols::icon("BackTemplate").isNull());
}

}  // namespace
