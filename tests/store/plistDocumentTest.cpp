/*
 * Checks how a property list document is loaded, saved and tracked, mostly by comparing whole
 * files byte for byte. Tests build a document from a path, from text or from bytes in memory, edit
 * the tree under root(), save it and read the disk again. Most load problems are recorded in
 * error() and errorMessage(), and leave a document that can still be edited and saved. A binary
 * file also gets a working copy in the caches folder: savePath() names that copy while org() names
 * the user's file. The last tests cover revision(), which must move when the tree changes and stay
 * put when it is read.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <memory>
#include <utility>

#include "StoreTestSupport.h"
#include "platform/Folders.h"
#include "platform/PlistTool.h"
#include "store/VXError.h"

using storetest::document;
using storetest::loadText;
using storetest::pathFor;
using storetest::readFile;
using storetest::saveAndRead;
using storetest::writeFile;

namespace {

// Everything up to and including the root's opening line. Tests append the entries and then
// "</dict>\n</plist>\n" to get the full expected file, so any change in the header text the writer
// emits shows up in all of them.
const QByteArray kStandardHeaders =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n";

// Makes every write beyond `bytes` fail, as a full disk does.
class FileSizeLimit {
  public:
    // SIGXFSZ ends the process by default, so it is ignored before the limit drops. A write past
    // the limit then fails with an error code that the saving code can see.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse: the limit goes back up first, so there is no moment when
    // the low limit is in force with the old signal handling.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// Built from the file name alone, without its folder: "/some/folder/fresh.plist" gives
// "fresh.plist.lockfile" in the caches folder. It has to match the name the saving code uses, or
// the lock file test would look at the wrong file.
QString lockFileFor(const QString& path) {
    return platform::Folders::applicationCaches() + '/' + QFileInfo(path).fileName() + ".lockfile";
}

}  // namespace

TEST(plistDocument, AMissingFileGivesAnEmptyDocumentThatSavesComplete) {
    plist doc(pathFor("prefs.plist"));
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "prefs.plist does not exist");
    EXPECT_EQ(doc.headers(), plist::standardHeaders());
    EXPECT_EQ(doc.root()->name(), "root");
    EXPECT_EQ(doc.root()->count(), 0);
    // The recorded load error does not block saving: an empty root still gives a complete file
    // with headers and closing tags.
    EXPECT_EQ(saveAndRead(doc), kStandardHeaders + "</dict>\n</plist>\n");

    doc.root()->SetString("Currency", "USD");
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(
        readFile(doc.savePath()),
        kStandardHeaders + "\t<key>Currency</key>\n\t<string>USD</string>\n</dict>\n</plist>\n");
}

TEST(plistDocument, HeaderLinesAreKeptAsTheFileHadThem) {
    const QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<DICT>\n"
        "\t<key>a</key>\n\t<string>b</string>\n</dict>\n</plist>\n";
    auto doc = loadText(text);
    EXPECT_FALSE(doc->error());
    // The three header lines are the XML declaration, the plist tag and the root's opening tag; no
    // DOCTYPE is added. The capitals in "<DICT>" are accepted and kept, while the closing tag is
    // written in lower case, which is why the input has it that way.
    EXPECT_EQ(doc->headers().size(), 3);
    EXPECT_EQ(doc->headers().last(), "<DICT>");
    EXPECT_EQ(saveAndRead(*doc), text);
}

TEST(plistDocument, ANonPlistFileIsRecordedAndNeverWrittenBackInFrontOfABody) {
    // The third case differs from a readable file by the tab before "<dict>": the root's opening
    // line has to start at the margin, or the whole text is refused.
    const QByteArray cases[] = {
        "",
        "just some text\nwith lines\n",
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n\t<dict>\n</dict>\n</plist>\n",
    };
    for (const QByteArray& text : cases) {
        auto doc = loadText(text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(doc->error());
        EXPECT_EQ(doc->errorMessage(), "Not a plist file");
        EXPECT_EQ(doc->root()->count(), 0);
        // Lines read before the refusal are dropped in favour of the standard headers. Otherwise
        // the save below would put foreign text in front of the new body.
        EXPECT_EQ(doc->headers(), plist::standardHeaders());
        doc->root()->SetString("k", "v");
        EXPECT_EQ(saveAndRead(*doc),
                  kStandardHeaders + "\t<key>k</key>\n\t<string>v</string>\n</dict>\n</plist>\n");
    }
}

TEST(plistDocument, ATruncatedFileSavesWithStandardHeadersAndWhatWasRead) {
    // The text stops after one complete key and value, with neither closing tag. That entry
    // survives, but the file's own shorter headers are replaced by the standard ones on saving.
    auto doc = loadText(
        "<?xml version=\"1.0\"?>\n<plist>\n<dict>\n\t<key>a</key>\n\t<string>1</string>\n");
    EXPECT_EQ(doc->errorMessage(), "Not a complete plist file");
    EXPECT_EQ(saveAndRead(*doc),
              kStandardHeaders + "\t<key>a</key>\n\t<string>1</string>\n</dict>\n</plist>\n");
}

TEST(plistDocument, AFileThatCannotBeOpenedIsRaised) {
    const QString folder = pathFor("folder.plist");
    QDir().mkpath(folder);
    // The path exists but is a folder, so opening it fails and the constructor throws. A path that
    // does not exist is only recorded as an error.
    EXPECT_THROW(plist{folder}, VXError);
}

TEST(plistDocument, TheFallbackIsReadAndTheFileAskedForIsWritten) {
    const QString fallback = writeFile("template.plist", document("\t<key>t</key>\n\t<true/>\n"));
    plist doc(pathFor("user.plist"), fallback);
    // A missing user.plist is no error here, because the fallback was read in its place. Saving
    // still goes to user.plist and leaves the fallback as it was.
    EXPECT_FALSE(doc.error());
    EXPECT_TRUE(doc.root()->GetBoolean("t", false));
    EXPECT_EQ(doc.savePath(), pathFor("user.plist"));
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(readFile(pathFor("user.plist")), readFile(fallback));
}

TEST(plistDocument, ASaveThatCannotOpenItsFileIsReported) {
    // The folder is never created, so loading already records a missing file. The failed save has
    // to replace that message with its own.
    plist doc(pathFor("missing-folder/doc.plist"));
    EXPECT_FALSE(doc.Save());
    EXPECT_TRUE(doc.error());
    EXPECT_EQ(doc.errorMessage(), "Could not open file for saving");
    EXPECT_FALSE(doc.Save(true, true));
}

TEST(plistDocument, AWriteThatFailsHalfwayKeepsTheOldFileAndIsReported) {
    const QByteArray original = document("\t<key>k</key>\n\t<string>old</string>\n");
    const QString path = writeFile("doc.plist", original);
    plist doc(path);
    // 4 << 20 is 4,194,304 characters, far above the 65,536 bytes allowed below, so the write
    // starts and then breaks off partway.
    doc.root()->SetString("k", QString(4 << 20, 'x'));
    for (const bool recreate : {false, true}) {
        // Lives for one round of the loop, so the normal limit is back before the file is read for
        // comparison. Both ways of saving must leave the old contents in place.
        FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(doc.Save(false, recreate));
        EXPECT_EQ(doc.errorMessage(), "Could not write file");
    }
    EXPECT_EQ(readFile(path), original);
    // Hidden files are listed too, so a partly written temporary file would be noticed even if its
    // name began with a dot.
    EXPECT_EQ(QDir(pathFor("")).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.plist"});
}

TEST(plistDocument, SaveReplacesTheFileAndLeavesNothingElse) {
    // A folder of its own keeps the listing at the end down to what this one save left behind.
    QDir().mkpath(pathFor("docs"));
    const QString path =
        writeFile("docs/doc.plist", document("\t<key>k</key>\n\t<string>old</string>\n"));
    plist doc(path);
    doc.root()->SetString("k", "new");
    EXPECT_TRUE(doc.Save(false, true));
    EXPECT_TRUE(readFile(path).contains("<string>new</string>"));
    EXPECT_EQ(QDir(pathFor("docs")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"doc.plist"});
}

TEST(plistDocument, RecreateRemovesALeftOverLockFile) {
    plist doc(pathFor("fresh.plist"));
    // The caches folder may not exist yet, and opening the lock file for writing does not create
    // folders.
    QDir().mkpath(platform::Folders::applicationCaches());
    QFile lock(lockFileFor(doc.savePath()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    EXPECT_TRUE(doc.Save(false, true));
    EXPECT_TRUE(QFileInfo::exists(doc.savePath()));
    EXPECT_FALSE(QFileInfo::exists(lockFileFor(doc.savePath())));
}

TEST(plistDocument, WriterOutputReadBackAndWrittenAgainIsByteIdentical) {
    auto doc = storetest::emptyDocument("round.plist");
    plistDict* root = doc->root();
    root->SetString("text", "a < b & c > d \"q\" 'a'\nsecond line");
    root->SetString("key <&> with marks", "v");
    // U+0001 and U+0007 are not allowed in XML 1.0 text, so the writer has to encode them in a
    // form the reader can undo. The check on the copied document proves both the key and the value
    // come back.
    root->SetString(QString("ctrl") + QChar(1), QString("bell") + QChar(7));
    // The largest 64-bit value, 9223372036854775807, has no exact double, so a reader or writer
    // that went through floating point would change it.
    root->SetInteger("big", std::numeric_limits<qint64>::max());
    root->SetDouble("real", 0.1);
    root->SetBoolean("flag", false);
    root->SetDate("when", QDateTime(QDate(2024, 3, 7), QTime(9, 5)));
    root->SetData("blob", "AAECAw==");
    root->AddArray("list");
    root->child("list")->AppendDict();
    root->child("list")->AppendArray();
    root->child("list")->AppendString("");
    // Neither "nested" nor "deeper" exists yet; child() creates a missing dictionary on the way
    // down.
    root->child("nested")->child("deeper")->SetString("x", "y");
    const QByteArray first = saveAndRead(*doc);

    plist again(doc->savePath());
    EXPECT_FALSE(again.error());
    const QString copyPath = pathFor("copy.plist");
    // The copy is read and saved under its own path, so its output is compared with bytes captured
    // earlier and not with a file it has just overwritten.
    QFile::copy(doc->savePath(), copyPath);
    plist copy(copyPath);
    EXPECT_EQ(saveAndRead(copy), first);
    EXPECT_EQ(copy.root()->GetString(QString("ctrl") + QChar(1)), QString("bell") + QChar(7));
    EXPECT_EQ(copy.root()->GetString("key <&> with marks"), "v");
}

TEST(plistDocument, ABinaryFileLoadsSavesBackAsBinaryAndReloadsEqual) {
    const QByteArray xml = document(
        "\t<key>Name</key>\n\t<string>Mac</string>\n\t<key>Count</key>\n"
        "\t<integer>3</integer>\n\t<key>List</key>\n\t<array>\n\t\t<true/>\n\t</array>\n");
    // The name does not end in .plist: the binary form is recognised from the contents.
    const QString path = writeFile("models.bin", *platform::PlistTool::toBinary(xml));
    plist doc(path);
    EXPECT_FALSE(doc.error()) << doc.errorMessage().toStdString();
    EXPECT_TRUE(doc.isBinary());
    EXPECT_EQ(doc.org(), path);
    EXPECT_TRUE(doc.savePath().startsWith(platform::Folders::applicationCaches() + '/'));
    EXPECT_TRUE(doc.savePath().endsWith("models.bin"));
    EXPECT_EQ(doc.root()->GetString("Name"), "Mac");

    doc.root()->SetString("Name", "iMac");
    EXPECT_TRUE(doc.Save());
    // One save updates two files: the working copy at savePath(), and the user's file, which is
    // turned back into binary.
    EXPECT_TRUE(platform::PlistTool::isBinary(readFile(path)));
    EXPECT_TRUE(QFileInfo::exists(doc.savePath()));

    plist reloaded(path);
    EXPECT_TRUE(reloaded.isBinary());
    EXPECT_EQ(reloaded.root()->GetString("Name"), "iMac");
    EXPECT_EQ(reloaded.root()->GetInteger("Count"), 3);
    EXPECT_TRUE(reloaded.root()->child("List")->GetBoolean("0", false));
    EXPECT_NE(reloaded.savePath(), doc.savePath());  // each document has its own copy
}

TEST(plistDocument, TheWorkingCopyOfABinaryFileGoesWithItsDocument) {
    const QString path = writeFile(
        "c.plist", *platform::PlistTool::toBinary(document("\t<key>a</key>\n\t<true/>\n")));
    auto doc = std::make_unique<plist>(path);
    // Taken before the document is destroyed, since savePath() cannot be asked afterwards. The
    // destructor removes this copy but must leave the user's file.
    const QString workingCopy = doc->savePath();
    ASSERT_TRUE(QFileInfo::exists(workingCopy));
    EXPECT_TRUE(doc->Save());
    doc.reset();
    EXPECT_FALSE(QFileInfo::exists(workingCopy));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(plistDocument, CleanupDeletesTheWorkingCopyAndALaterSaveMakesItAgain) {
    const QString path = writeFile(
        "b.plist", *platform::PlistTool::toBinary(document("\t<key>a</key>\n\t<true/>\n")));
    plist doc(path);
    // The first flag asks for the working copy to be deleted once the save is done. The document
    // stays usable, and the next plain save writes the copy again.
    EXPECT_TRUE(doc.Save(true, false));
    EXPECT_FALSE(QFileInfo::exists(doc.savePath()));
    EXPECT_TRUE(doc.Save());
    EXPECT_TRUE(QFileInfo::exists(doc.savePath()));
    EXPECT_TRUE(platform::PlistTool::isBinary(readFile(path)));
}

TEST(plistDocument, ABrokenBinaryFileIsNotAPlist) {
    // The leading bytes are enough for isBinary(), even in capitals. The rest cannot be converted,
    // so the load ends like that of any other unreadable text, without an exception.
    const QString path = writeFile("broken.plist", "BPLIST00 but nothing else");
    plist doc(path);
    EXPECT_TRUE(doc.isBinary());
    EXPECT_EQ(doc.errorMessage(), "Not a plist file");
    EXPECT_EQ(doc.root()->count(), 0);
}

TEST(plistDocument, CleanupOfAnXmlDocumentTouchesNoFile) {
    const QString path = writeFile("x.plist", document(""));
    plist doc(path);
    // An XML document is saved straight to its own file, so a cleanup that deleted savePath() here
    // would lose the user's data.
    doc.Cleanup();
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(plistDocument, BytesInMemoryReadAsTheSameBytesInAFile) {
    const QByteArray xml = document(
        "\t<key>a</key>\n\t<array>\n\t\t<string>x\ny</string>\n"
        "\t</array>\n\t<key>b</key>\n\t<dict/>\n");
    // Well-formed XML, its binary form, plain text, and XML cut off before the second key. Both
    // ways of loading must agree on the errors as well as on the contents.
    const QByteArray contents[] = {
        xml,
        *platform::PlistTool::toBinary(xml),
        "no property list here\n",
        xml.left(xml.indexOf("<key>b")),
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.left(40).toStdString());
        plist fromFile(writeFile("file.plist", content));
        auto fromMemory = plist::fromBytes(pathFor("memory.plist"), content);
        EXPECT_EQ(fromMemory->error(), fromFile.error());
        EXPECT_EQ(fromMemory->errorMessage(), fromFile.errorMessage());
        EXPECT_EQ(fromMemory->isBinary(), fromFile.isBinary());
        EXPECT_EQ(fromMemory->toBytes(), fromFile.toBytes());
    }
}

TEST(plistDocument, ADocumentReadFromMemorySavesToItsFile) {
    auto doc = plist::fromBytes(pathFor("memory.plist"), document("\t<key>k</key>\n\t<true/>\n"));
    EXPECT_EQ(doc->savePath(), pathFor("memory.plist"));
    EXPECT_EQ(saveAndRead(*doc), doc->toBytes());
    EXPECT_TRUE(plist(pathFor("memory.plist")).root()->GetBoolean("k", false));
}

TEST(plistDocument, RevisionChangesWithEveryChangeOfKeysOrValuesOnly) {
    plist doc(pathFor("revision.plist"));
    plistDict* root = doc.root();
    root->child("Models")->SetString("Name", "iMac");
    // The order matters: "Deep" has to be added before it is renamed, and "Deeper" has to exist
    // before it is removed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"set", [&] { root->child("Models")->SetString("Name", "eMac"); }},
        {"add", [&] { root->child("Models")->AddChild("Deep"); }},
        {"default left behind", [&] { root->child("Models")->GetInteger("Count", 1); }},
        {"rename", [&] { root->child("Models")->Rename("Deep", "Deeper"); }},
        {"remove", [&] { root->child("Models")->Remove("Deeper"); }},
        {"search mark", [&] { root->child("Models")->SetSearchMark("Name", true); }},
        {"remove all", [&] { root->child("Models")->RemoveAll(); }},
    };
    for (const auto& [name, change] : changes) {
        const quint64 before = doc.revision();
        // "Name" exists whenever this runs, so the read leaves no default behind. "remove all"
        // comes last for that reason: after it, the same call would find no "Name".
        root->child("Models")->GetString("Name");
        root->ReadText("Models");
        EXPECT_EQ(doc.revision(), before) << name << ": reads";
        change();
        EXPECT_NE(doc.revision(), before) << name;
    }
    // A second document on the same path must not report the same number, so a revision also tells
    // documents apart.
    plist other(pathFor("revision.plist"));
    EXPECT_NE(other.revision(), doc.revision());
}

// As an earlier run leaves the preferences: arrays and dictionaries empty or full, written
// in each of the forms a file may hold them.
TEST(plistDocument, ANodeReadFromAFileCountsItsChangesEmptyOrNot) {
    const QString path =
        writeFile("read-revision.plist",
                  document("\t<key>RecentSearches</key>\n\t<array/>\n"
                           "\t<key>OpenWindows</key>\n\t<array></array>\n"
                           "\t<key>WindowLocations</key>\n\t<dict/>\n"
                           "\t<key>History</key>\n\t<array>\n\t</array>\n"
                           "\t<key>ColorLabels</key>\n\t<array>\n\t\t<dict>\n"
                           "\t\t\t<key>Name</key>\n\t\t\t<string>Red</string>\n\t\t</dict>\n"
                           "\t</array>\n"));
    plist doc(path);
    for (const char* key :
         {"RecentSearches", "OpenWindows", "WindowLocations", "History", "ColorLabels"}) {
        const quint64 before = doc.revision();
        plistDict* node = doc.root()->child(key);
        ASSERT_NE(node, nullptr) << key;
        // Only "WindowLocations" is a dictionary. The other four are arrays, and they must be
        // recognised as such even when the file holds them empty.
        if (node->isArray()) {
            node->AppendString("iMac");
        } else {
            node->SetString("Width", "800");
        }
        EXPECT_NE(doc.revision(), before) << key;
    }
}
