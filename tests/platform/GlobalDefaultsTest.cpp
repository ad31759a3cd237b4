#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Defaults.h"
#include "platform/GlobalDefaults.h"

namespace {

using platform::GlobalDefaults;

void writeGlobal(const QByteArray& content) {
    const QString file = platform::Defaults::fileOf(GlobalDefaults::domain());
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
}

QByteArray dictionary(const QByteArray& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" +
           entries + "\n</dict>\n</plist>\n";
}

struct ReadCase {
    const char* name;
    QByteArray file;  // empty: no file
    QString answer;
};

class GlobalDefaultsTest : public testing::TestWithParam<ReadCase> {};

TEST_P(GlobalDefaultsTest, AnswersAsThePreferencesToolWould) {
    if (!GetParam().file.isEmpty()) {
        writeGlobal(GetParam().file);
    }

    const QString answer = GlobalDefaults::read("AppleWindowTabbingMode");

    if (GetParam().answer.isEmpty()) {
        EXPECT_TRUE(answer.contains("does not exist")) << answer.toStdString();
    } else {
        EXPECT_EQ(answer, GetParam().answer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, GlobalDefaultsTest,
    testing::Values(
        ReadCase{"NoFile", "", ""},
        ReadCase{"NoKey", dictionary("<key>Other</key><string>always</string>"), ""},
        ReadCase{"KeyInOtherCase",
                 dictionary("<key>applewindowtabbingmode</key><string>always</string>"), ""},
        ReadCase{"Text", dictionary("<key>AppleWindowTabbingMode</key><string>always</string>"),
                 "always"},
        ReadCase{"True", dictionary("<key>AppleWindowTabbingMode</key><true/>"), "1"},
        ReadCase{"False", dictionary("<key>AppleWindowTabbingMode</key><false/>"), "0"},
        ReadCase{"Number", dictionary("<key>AppleWindowTabbingMode</key><integer>2</integer>"),
                 "2"},
        ReadCase{"NotAPropertyList", "not a property list", ""}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

}  // namespace
