#include <gtest/gtest.h>

#include <QFile>

#include "app/AppFixture.h"
#include "platform/Defaults.h"
#include "platform/Folders.h"
#include "platform/PlistTool.h"
#include "store/plist.h"

namespace {

const QString kDomain = QStringLiteral("org.example.Test");

QString storedBoolean(const QString& key) {
    plist stored(platform::Defaults::fileOf(kDomain));
    return stored.root()->Exists(key)
               ? stored.root()->GetType(key) + ' ' + stored.root()->GetString(key)
               : QString();
}

TEST(Defaults, CreatesTheDomainsFileWithTheKey) {
    EXPECT_EQ(platform::Defaults::fileOf(kDomain),
              platform::Folders::preferencesFolder() + "/org.example.Test.plist");

    ASSERT_TRUE(platform::Defaults::writeBoolean(kDomain, "ShowProjectNames", true));

    EXPECT_EQ(storedBoolean("ShowProjectNames"), "boolean true");
}

TEST(Defaults, KeepsTheOtherKeysOfAnXmlOrBinaryFile) {
    for (const bool binary : {false, true}) {
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            "<key>Currency</key><string>NOK</string></dict></plist>";
        test::writeTextFile(platform::Defaults::fileOf(kDomain),
                            binary ? *platform::PlistTool::toBinary(xml) : xml);

        ASSERT_TRUE(platform::Defaults::writeBoolean(kDomain, "Flag", false)) << binary;

        EXPECT_EQ(storedBoolean("Flag"), "boolean false") << binary;
        EXPECT_EQ(storedBoolean("Currency"), "string NOK") << binary;
    }
}

TEST(Defaults, LeavesAFileThatHoldsNoDictionaryUntouched) {
    for (const QByteArray& content :
         {QByteArray("not a property list"),
          QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>")}) {
        test::writeTextFile(platform::Defaults::fileOf(kDomain), content);

        EXPECT_FALSE(platform::Defaults::writeBoolean(kDomain, "Flag", true));

        EXPECT_EQ(test::readFile(platform::Defaults::fileOf(kDomain)), content);
    }
}

}  // namespace
