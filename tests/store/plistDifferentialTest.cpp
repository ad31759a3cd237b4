// Random trees written by libplist's XML writer must read into the tree that libplist's
// own parser builds, apart from the reader's deliberate differences, which are asserted
// on their own below.
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <QByteArray>
#include <QDateTime>
#include <cstdlib>
#include <cstring>
#include <random>

#include "StoreTestSupport.h"

namespace {

constexpr qint64 kAppleEpoch = 978307200;  // 2001-01-01 in Unix seconds

struct Node {
    plist_t node;
    explicit Node(plist_t n) : node(n) {}
    ~Node() { plist_free(node); }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
};

class RandomTree {
  public:
    explicit RandomTree(unsigned seed) : random_(seed) {}

    plist_t dict(int depth) {
        plist_t dict = plist_new_dict();
        const int keys = depth == 0 ? between(1, 12) : between(0, 6);
        for (int i = 0; i < keys; ++i) {
            const QByteArray key = (text(false) + QString::number(i)).toUtf8();
            plist_dict_set_item(dict, key.constData(), value(depth + 1));
        }
        return dict;
    }

  private:
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    plist_t value(int depth) {
        const int kind = between(0, depth >= 4 ? 6 : 8);
        switch (kind) {
            case 0: {
                const QByteArray bytes = text(true).toUtf8();
                return plist_new_string(bytes.constData());
            }
            case 1:
                return plist_new_uint(static_cast<uint64_t>(std::uniform_int_distribution<qint64>(
                    std::numeric_limits<qint64>::min(),
                    std::numeric_limits<qint64>::max())(random_)));
            case 2:
                return plist_new_real(real());
            case 3:
                return plist_new_bool(between(0, 1));
            case 4:
                return plist_new_date(between(-900000000, 2000000000), 0);
            case 5: {
                QByteArray bytes(between(0, 120), Qt::Uninitialized);
                for (char& byte : bytes) {
                    byte = static_cast<char>(between(0, 255));
                }
                return plist_new_data(bytes.constData(), static_cast<uint64_t>(bytes.size()));
            }
            case 6:
                return plist_new_string("");
            case 7:
                return dict(depth);
            default: {
                plist_t array = plist_new_array();
                const int elements = between(0, 6);
                for (int i = 0; i < elements; ++i) {
                    plist_array_append_item(array, value(depth + 1));
                }
                return array;
            }
        }
    }

    double real() {
        switch (between(0, 3)) {
            case 0:
                return between(-1000, 1000) / 8.0;
            case 1:
                return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
            case 2:
                return std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(random_),
                                  between(-1000, 1000));
            default:
                return 0.1 * between(-50, 50);
        }
    }

    // Letters, markup, quotes, unicode, and (for values) tabs and every kind of line break.
    QString text(bool multiLine) {
        static const QStringList pieces = {
            "a", "Z", "0", " ", "<", ">", "&", "\"", "'", "&lt;", "é", "日本", "😀", "ß", ";", "#",
        };
        static const QStringList breaks = {"\n", "\r\n", "\r", "\t", "\n\t\t", "\n\n"};
        QString out;
        const int length = between(0, 14);
        for (int i = 0; i < length; ++i) {
            if (multiLine && between(0, 6) == 0) {
                out += breaks[between(0, static_cast<int>(breaks.size()) - 1)];
            } else {
                out += pieces[between(0, static_cast<int>(pieces.size()) - 1)];
            }
        }
        return out;
    }

    std::mt19937 random_;
};

// What the line reader makes of a text: every line break is one carriage return, and the
// control characters that begin a continuation line are dropped.
QString asTheReaderKeepsIt(const QString& text) {
    QString normalized = text;
    normalized.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = normalized.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        qsizetype start = 0;
        while (start < lines[i].size() && lines[i][start].unicode() < 32) {
            ++start;
        }
        lines[i] = lines[i].mid(start);
    }
    return lines.join('\r');
}

QString stringOf(plist_t node) {
    char* value = nullptr;
    plist_get_string_val(node, &value);
    const QString text = QString::fromUtf8(value ? value : "");
    std::free(value);
    return text;
}

void expectSameTree(plist_t expected, plistDict* ours, const QString& path);

void expectSameValue(plist_t expected, plistDict* node, const QString& key, const QString& path) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(node->Exists(key));
    const QString type = node->GetType(key);
    switch (plist_get_node_type(expected)) {
        case PLIST_DICT:
        case PLIST_ARRAY:
            ASSERT_EQ(type, plist_get_node_type(expected) == PLIST_DICT ? "dict" : "array");
            expectSameTree(expected, node->child(key), path);
            break;
        case PLIST_STRING:
            EXPECT_EQ(type, "string");
            EXPECT_EQ(node->GetString(key), asTheReaderKeepsIt(stringOf(expected)));
            break;
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(expected, &value);
            EXPECT_EQ(type, "integer");
            EXPECT_EQ(node->GetInteger(key), static_cast<qint64>(value));
            break;
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(expected, &value);
            EXPECT_EQ(type, "real");
            EXPECT_EQ(node->GetDouble(key), value) << node->GetValue(key).toStdString();
            break;
        }
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(expected, &value);
            EXPECT_EQ(type, "boolean");
            EXPECT_EQ(node->GetBoolean(key), value != 0);
            break;
        }
        case PLIST_DATE: {
            int32_t seconds = 0;
            int32_t microseconds = 0;
            plist_get_date_val(expected, &seconds, &microseconds);
            EXPECT_EQ(type, "date");
            EXPECT_EQ(node->GetDate(key).toSecsSinceEpoch(), kAppleEpoch + seconds)
                << node->GetValue(key).toStdString();
            break;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(expected, &bytes, &length);
            EXPECT_EQ(type, "data");
            EXPECT_EQ(QByteArray::fromBase64(node->GetData(key).toLatin1()),
                      QByteArray(bytes, static_cast<qsizetype>(length)));
            std::free(bytes);
            break;
        }
        default:
            ADD_FAILURE() << "unexpected node type";
    }
}

void expectSameTree(plist_t expected, plistDict* ours, const QString& path) {
    if (plist_get_node_type(expected) == PLIST_ARRAY) {
        const uint32_t size = plist_array_get_size(expected);
        ASSERT_TRUE(ours->isArray()) << path.toStdString();
        ASSERT_EQ(ours->count(), static_cast<qint64>(size)) << path.toStdString();
        for (uint32_t i = 0; i < size; ++i) {
            expectSameValue(plist_array_get_item(expected, i), ours, QString::number(i),
                            path + ':' + QString::number(i));
        }
        return;
    }
    ASSERT_FALSE(ours->isArray()) << path.toStdString();
    ASSERT_EQ(ours->count(), static_cast<qint64>(plist_dict_get_size(expected)))
        << path.toStdString();
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(expected, &iterator);
    ours->MoveFirst();
    for (qint64 i = 0; i < ours->count(); ++i) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(expected, iterator, &key, &value);
        const QString keyText = QString::fromUtf8(key);
        std::free(key);
        EXPECT_EQ(ours->CurrentKey(), keyText) << path.toStdString();
        ours->MoveNext();
        expectSameValue(value, ours, keyText, path + ':' + keyText);
    }
    std::free(iterator);
}

QByteArray xmlOf(plist_t tree) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(tree, &xml, &length);
    QByteArray text(xml, static_cast<qsizetype>(length));
    plist_to_xml_free(xml);
    return text;
}

}  // namespace

TEST(plistDifferential, RandomTreesReadLikeLibplistReadsThem) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        RandomTree random(seed);
        const Node tree(random.dict(0));
        const QByteArray xml = xmlOf(tree.node);
        plist_t parsedNode = nullptr;
        plist_from_xml(xml.constData(), static_cast<uint32_t>(xml.size()), &parsedNode);
        ASSERT_NE(parsedNode, nullptr);
        const Node parsed(parsedNode);

        auto ours = storetest::loadText(xml, QString("random-%1.plist").arg(seed));
        ASSERT_FALSE(ours->error()) << ours->errorMessage().toStdString();
        expectSameTree(parsed.node, ours->root(), "root");

        // Our own output of that tree reads back into the same tree, in libplist too.
        const QByteArray saved = storetest::saveAndRead(*ours);
        plist_t reparsedNode = nullptr;
        plist_from_xml(saved.constData(), static_cast<uint32_t>(saved.size()), &reparsedNode);
        ASSERT_NE(reparsedNode, nullptr);
        const Node reparsed(reparsedNode);
        plist again(ours->savePath());
        expectSameTree(reparsed.node, again.root(), "saved");
        EXPECT_EQ(storetest::saveAndRead(again), saved);
    }
}

TEST(plistDifferential, TheReadersDeliberateDifferencesFromLibplist) {
    const Node tree(plist_new_dict());
    plist_dict_set_item(tree.node, "lf", plist_new_string("one\ntwo"));
    plist_dict_set_item(tree.node, "crlf", plist_new_string("one\r\ntwo"));
    plist_dict_set_item(tree.node, "indented", plist_new_string("one\n\t\ttwo"));
    plist_dict_set_item(tree.node, "Case", plist_new_string("first"));
    plist_dict_set_item(tree.node, "case", plist_new_string("second"));
    plist_dict_set_item(tree.node, "date", plist_new_date(0, 500000));
    plist_dict_set_item(tree.node, "huge", plist_new_uint(UINT64_MAX));
    auto ours = storetest::loadText(xmlOf(tree.node));
    plistDict* root = ours->root();
    // Line breaks inside a text become carriage returns.
    EXPECT_EQ(root->GetString("lf"), "one\rtwo");
    EXPECT_EQ(root->GetString("crlf"), "one\rtwo");
    // Control characters at the start of a continuation line are lost.
    EXPECT_EQ(root->GetString("indented"), "one\rtwo");
    // Keys ignore case: the later of two keys that differ only in case wins.
    EXPECT_EQ(root->count(), 6);
    EXPECT_EQ(root->GetString("CASE"), "second");
    // Dates are whole seconds of local fields; the "Z" is not a time zone.
    EXPECT_EQ(root->GetValue("date"), "2001-01-01T00:00:00Z");
    // Integers are signed 64-bit.
    EXPECT_EQ(root->GetInteger("huge"), -1);

    // A root dictionary written as "<dict/>" is not taken for a property list.
    const Node empty(plist_new_dict());
    auto emptyRoot = storetest::loadText(xmlOf(empty.node), "empty.plist");
    EXPECT_EQ(emptyRoot->errorMessage(), "Not a plist file");
}
