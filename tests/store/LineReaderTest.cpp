#include <gtest/gtest.h>

#include <QBuffer>

#include "store/LineReader.h"

namespace {

QList<QByteArray> linesOf(store::LineReader& reader) {
    QList<QByteArray> lines;
    while (!reader.atEnd()) {
        lines.append(reader.readLine().toByteArray());
    }
    return lines;
}

// Every line end, read from memory and from a device, also across the device's 1 MB reads.
TEST(LineReader, EveryKindOfLineEndEndsALine) {
    const QByteArray longLine(1024 * 1024 - 1, 'x');
    const std::pair<QByteArray, QList<QByteArray>> cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\n\nb\rc\n\rd", {"a", "", "b", "c", "", "d"}},
        {"no end", {"no end"}},
        {longLine + "\r\nnext\rlast", {longLine, "next", "last"}},
        {QByteArray("l\r").repeated(300000), QList<QByteArray>(300000, "l")},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.left(20).toStdString());
        store::LineReader fromMemory{QByteArrayView(text)};
        EXPECT_EQ(linesOf(fromMemory), expected);
        QBuffer device;
        device.setData(text);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        store::LineReader fromDevice(device);
        EXPECT_EQ(linesOf(fromDevice), expected);
    }
}

TEST(LineReader, UnreadBytesAreThoseOfMemoryAfterTheLinesRead) {
    const QByteArray text = "a\r\nb\nc";
    store::LineReader reader{QByteArrayView(text)};
    reader.readLine();
    EXPECT_EQ(reader.unreadBytes()->toByteArray(), "b\nc");
    reader.skip(2);
    EXPECT_EQ(reader.readLine().toByteArray(), "c");
    QBuffer device;
    device.setData(text);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    EXPECT_FALSE(store::LineReader(device).unreadBytes());
}

}  // namespace
