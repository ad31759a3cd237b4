#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/AtomicFile.h"
#include "support/TestEnvironment.h"

namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kReadableByAll = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

// The mode of a new document, and of one saved again over the mode it had.
TEST(AtomicFile, ANewOrPrivateFileIsTheOwnersAloneAndASavedDocumentKeepsItsMode) {
    using Mode = platform::AtomicFile::Mode;
    struct Case {
        const char* name;
        Mode mode;
        bool existed;
        QFile::Permissions before;
        QFile::Permissions after;
    };
    const Case cases[] = {
        {"new", Mode::KeptOrPrivate, false, {}, kOwnerOnly},
        {"owner only", Mode::KeptOrPrivate, true, kOwnerOnly, kOwnerOnly},
        {"readable by all, as the person left it", Mode::KeptOrPrivate, true, kReadableByAll,
         kReadableByAll},
        {"private, left readable by all", Mode::Private, true, kReadableByAll, kOwnerOnly},
    };
    const QFile::Permissions unixBits = kReadableByAll | QFile::WriteGroup | QFile::WriteOther |
                                        QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QDir folder(test::TestEnvironment::temporaryFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + ".plist");
        if (c.existed) {
            ASSERT_TRUE(platform::writeFileAtomically(path, "old"));
            ASSERT_TRUE(QFile::setPermissions(path, c.before));
        }

        platform::AtomicFile file(path, c.mode);
        ASSERT_TRUE(file.open());
        file.device().write("records");
        ASSERT_TRUE(file.commit());

        EXPECT_EQ(contentOf(path), "records");
        EXPECT_EQ(QFileInfo(path).permissions() & unixBits, c.after);
        EXPECT_EQ(folder.entryList({"*.vxsave"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

}  // namespace
