#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "catalogtool/LineEncipherer.h"
#include "store/CatalogCipher.h"
#include "store/DecipherLines.h"
#include "store/VXError.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

using namespace InfoWindowMethods;

namespace {

const QStringList kPlainLines{
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<dict>",
    "\t\t<key>ModelName</key>",
    "\t\t<string>Power Macintosh 8500/120 — “Tsunami” &amp; friends</string>",
    "exactly sixteen!",
    "",
    QString(500, 'x'),
};

class CatalogCipherTest : public testing::Test {
  protected:
    void SetUp() override { CreateCatalogCipher(); }

    const catalogtool::LineEncipherer encipherer_{CatalogKey()};
};

void writeLines(const QString& path, const QStringList& lines) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n').toUtf8() + '\n');
}

TEST(CatalogCipher, MatchesAes128CbcWithPkcs7AndAZeroInitialBlock) {
    const QByteArray key("0123456789abcdef");
    const QByteArray stored("15058855F5346EF7CA9E6B8D0C5879C9574B41829A711DF1ED59E87DF02346BD");

    EXPECT_EQ(catalogtool::LineEncipherer(key).encipher("<key>ModelName</key>"), stored);
    EXPECT_EQ(CatalogCipher(key).decipher(QByteArray::fromHex(stored)), "<key>ModelName</key>");
}

TEST_F(CatalogCipherTest, EveryLineDeciphersToItselfWhateverStandsBeforeIt) {
    QStringList stored;
    for (const QString& line : kPlainLines) {
        stored.append(QString::fromLatin1(encipherer_.encipher(line)));
    }
    for (qsizetype i = stored.size() - 1; i >= 0; --i) {
        EXPECT_EQ(VXProcessDB(stored[i]), kPlainLines[i]);
    }
    EXPECT_EQ(VXProcessDB(stored[2].toLower()), kPlainLines[2]);
}

TEST_F(CatalogCipherTest, IdenticalLinesAreStoredAsIdenticalText) {
    EXPECT_EQ(encipherer_.encipher("</dict>"), encipherer_.encipher("</dict>"));
    EXPECT_NE(encipherer_.encipher("</dict>"), encipherer_.encipher("</array>"));
}

TEST_F(CatalogCipherTest, AnEmptyStoredLineIsAnEmptyLine) {
    EXPECT_EQ(VXProcessDB(QString()), QString());
}

TEST_F(CatalogCipherTest, LinesThatCannotBeDecipheredRaise) {
    const QString otherKeyLine = QString::fromLatin1(
        catalogtool::LineEncipherer("fedcba9876543210").encipher("<key>UUID</key>"));
    const QString validLine = QString::fromLatin1(encipherer_.encipher("<dict>"));
    const QString cases[] = {
        "ABC",                    // odd number of digits
        "ZZ" + validLine.mid(2),  // not hexadecimal
        validLine.left(30),       // not whole blocks
        "<dict>",                 // a plain line
        otherKeyLine,             // bad padding under this key
    };
    for (const QString& line : cases) {
        EXPECT_THROW(VXProcessDB(line), VXError) << line.toStdString();
    }
}

// One session deciphers a whole load: every line as VXProcessDB does, and a line that
// fails leaves the next one unharmed.
TEST_F(CatalogCipherTest, ASessionDeciphersLineAfterLineAndRecoversFromABadOne) {
    CatalogCipher::LineSession session(*VltxCFR);
    const QByteArray validLine = encipherer_.encipher("<dict>");
    const QByteArray otherKeyLine =
        catalogtool::LineEncipherer("fedcba9876543210").encipher("<key>UUID</key>");
    for (int round = 0; round < 2; ++round) {
        for (const QString& line : kPlainLines) {
            const QByteArray stored = encipherer_.encipher(line);
            EXPECT_EQ(QString::fromUtf8(session.decipher(stored)), line);
        }
        for (const QByteArray& bad :
             {QByteArray("ABC"), "ZZ" + validLine.mid(2), validLine.left(30), otherKeyLine}) {
            EXPECT_THROW(session.decipher(bad), VXError) << bad.toStdString();
            EXPECT_EQ(session.decipher(validLine.toLower()), "<dict>");
        }
    }
}

// Enough lines for every thread to get a piece, with all three line ends and empty lines.
struct ManyLines {
    QByteArray stored;
    QByteArray plain;
};

ManyLines manyLines(const catalogtool::LineEncipherer& encipherer, int count) {
    static const QByteArray lineEnds[] = {"\n", "\r\n", "\r"};
    ManyLines lines;
    const auto isEmptyLine = [](int i) { return i % 97 == 0; };
    for (int i = 0; i < count; ++i) {
        const QByteArray plain =
            isEmptyLine(i) ? QByteArray() : "\t<string>line " + QByteArray::number(i) + "</string>";
        // A CR before an empty line that ends in LF would read as one CRLF.
        const QByteArray& lineEnd = isEmptyLine(i + 1) ? lineEnds[0] : lineEnds[i % 3];
        lines.stored += (plain.isEmpty() ? QByteArray() : encipherer.encipher(plain)) + lineEnd;
        lines.plain += plain + '\n';
    }
    return lines;
}

TEST_F(CatalogCipherTest, ManyLinesDecipherTogetherAsOneByOne) {
    const ManyLines lines = manyLines(encipherer_, 40'000);
    ASSERT_GT(lines.stored.size(), 2 * 1024 * 1024);

    EXPECT_EQ(store::decipherLines(lines.stored), lines.plain);
    EXPECT_EQ(store::decipherLines(lines.stored.chopped(1)), lines.plain);
    EXPECT_EQ(store::decipherLines(QByteArray()), QByteArray());
}

TEST_F(CatalogCipherTest, LinesThatCannotBeJoinedGiveNothing) {
    const ManyLines lines = manyLines(encipherer_, 40'000);
    const QByteArray cases[] = {
        lines.stored + "ZZ\n",                              // a bad line at the very end
        "ABC\n" + lines.stored,                             // a bad line at the start
        lines.stored + encipherer_.encipher("two\nlines"),  // a line break inside a line
        lines.stored + encipherer_.encipher("two\rlines"),
    };
    for (const QByteArray& stored : cases) {
        EXPECT_EQ(store::decipherLines(stored), std::nullopt) << stored.right(40).toStdString();
    }
}

TEST_F(CatalogCipherTest, DecipheringWithoutTheCipherRaises) {
    VltxCFR.reset();
    EXPECT_THROW(VXProcessDB("00"), VXError);
}

TEST_F(CatalogCipherTest, TheCatalogNameIsDecipheredInAnyLetterCaseAndTheHistoryNeverIs) {
    const QStringList plainLines{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                 "<plist version=\"1.0\">",
                                 "<dict>",
                                 "\t<key>Index</key>",
                                 "\t<string>0A1B2C3D4E5F60718293A4B5C6D7E8F9</string>",
                                 "</dict>",
                                 "</plist>"};
    QStringList storedLines;
    for (const QString& line : plainLines) {
        storedLines.append(QString::fromLatin1(encipherer_.encipher(line)));
    }
    const QString folder = test::TestEnvironment::temporaryFolder();
    writeLines(folder + "/coreCOLLECTION.data", storedLines);
    writeLines(folder + "/CoreHistory.data", plainLines);
    QDir(folder).mkdir("enciphered");
    writeLines(folder + "/enciphered/CoreHistory.data", storedLines);

    plist catalog(folder + "/coreCOLLECTION.data");
    plist history(folder + "/CoreHistory.data");
    plist encipheredHistory(folder + "/enciphered/CoreHistory.data");

    EXPECT_FALSE(catalog.error());
    EXPECT_EQ(catalog.root()->GetString("Index"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_FALSE(history.error());
    EXPECT_EQ(history.root()->GetString("Index"), "0A1B2C3D4E5F60718293A4B5C6D7E8F9");
    EXPECT_TRUE(encipheredHistory.error());
    EXPECT_EQ(encipheredHistory.root()->count(), 0);
}

}  // namespace
