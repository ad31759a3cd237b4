#include "store/RootBodySplit.h"

namespace store {
namespace {

enum class LineKind {
    Empty,
    Key,
    OpenDict,
    OpenArray,
    CloseDict,
    CloseArray,
    Value,
    OpenValue,  // a text that goes on over the next lines
    Other
};

QByteArrayView withoutIndent(QByteArrayView line) {
    qsizetype start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) < 32) {
        ++start;
    }
    return line.sliced(start);
}

bool isPlainName(QByteArrayView name) {
    if (name.isEmpty()) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// "<name>text</name>" with a text without "<", or "<name/>".
bool isPlainElement(QByteArrayView line, QByteArrayView* name) {
    const qsizetype close = line.indexOf('>');
    if (!line.startsWith('<') || close < 0) {
        return false;
    }
    if (line[close - 1] == '/') {
        *name = line.sliced(1, close - 2);
        return close + 1 == line.size() && isPlainName(*name);
    }
    *name = line.sliced(1, close - 1);
    const qsizetype end = line.indexOf('<', close);
    return isPlainName(*name) && end >= 0 && line.size() == end + name->size() + 3 &&
           line.sliced(end, 2) == "</" && line.sliced(end + 2, name->size()) == *name &&
           line.endsWith('>');
}

// "<name>text" with a text without "<", for a name that holds text.
bool isOpenValue(QByteArrayView line, QByteArrayView* name) {
    const qsizetype close = line.indexOf('>');
    if (!line.startsWith('<') || close < 0 || line.indexOf('<', 1) >= 0) {
        return false;
    }
    *name = line.sliced(1, close - 1);
    return isPlainName(*name) && name->compare("key", Qt::CaseInsensitive) != 0 &&
           name->compare("dict", Qt::CaseInsensitive) != 0 &&
           name->compare("array", Qt::CaseInsensitive) != 0;
}

// A line of an open text: none without "<", or the last, "text</name>".
std::optional<bool> endsValue(QByteArrayView line, QByteArrayView name) {
    const qsizetype tag = line.indexOf('<');
    if (tag < 0) {
        return false;
    }
    if (line.size() == tag + name.size() + 3 && line.sliced(tag, 2) == "</" &&
        line.sliced(tag + 2, name.size()) == name && line.endsWith('>')) {
        return true;
    }
    return std::nullopt;
}

LineKind kindOf(QByteArrayView rawLine, QByteArrayView* valueName) {
    const QByteArrayView line = withoutIndent(rawLine);
    if (line.isEmpty()) {
        return LineKind::Empty;
    }
    if (line == "<dict>") {
        return LineKind::OpenDict;
    }
    if (line == "<array>") {
        return LineKind::OpenArray;
    }
    if (line == "</dict>") {
        return LineKind::CloseDict;
    }
    if (line == "</array>") {
        return LineKind::CloseArray;
    }
    QByteArrayView name;
    if (isOpenValue(line, &name)) {
        *valueName = name;
        return LineKind::OpenValue;
    }
    if (!isPlainElement(line, &name)) {
        return LineKind::Other;
    }
    const bool keyLike = name.compare("key", Qt::CaseInsensitive) == 0;
    const bool nodeLike = name.compare("dict", Qt::CaseInsensitive) == 0 ||
                          name.compare("array", Qt::CaseInsensitive) == 0;
    if (nodeLike && !line.endsWith("/>")) {
        return LineKind::Other;
    }
    if (keyLike) {
        return name == "key" && !line.endsWith("/>") ? LineKind::Key : LineKind::Other;
    }
    return LineKind::Value;
}

// Groups the root's entries, which start at `starts`, into runs of about equal size.
std::vector<QByteArrayView> groupEntries(QByteArrayView body, const std::vector<qsizetype>& starts,
                                         int parts) {
    std::vector<QByteArrayView> groups;
    const qsizetype target = body.size() / parts + 1;
    qsizetype from = 0;
    for (const qsizetype start : starts) {
        if (start - from >= target) {
            groups.push_back(body.sliced(from, start - from));
            from = start;
        }
    }
    groups.push_back(body.sliced(from));
    return groups;
}

}  // namespace

std::optional<RootBodySplit> SplitRootBody(QByteArrayView text, int parts) {
    std::vector<bool> openIsArray{false};
    std::vector<qsizetype> entryStarts;
    std::optional<QByteArrayView> openValue;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        end = end < 0 ? text.size() : end;
        const QByteArrayView line = text.sliced(at, end - at);
        if (line.contains('\r')) {
            return std::nullopt;
        }
        if (openValue) {
            const std::optional<bool> ends = endsValue(line, *openValue);
            if (!ends) {
                return std::nullopt;
            }
            if (*ends) {
                openValue.reset();
            }
            at = next;
            continue;
        }
        QByteArrayView valueName;
        const LineKind kind = kindOf(line, &valueName);
        switch (kind) {
            case LineKind::Empty:
            case LineKind::Value:
                break;
            case LineKind::OpenValue:
                openValue = valueName;
                break;
            case LineKind::Key:
                if (openIsArray.size() == 1 && at > 0) {
                    entryStarts.push_back(at);
                }
                break;
            case LineKind::OpenDict:
            case LineKind::OpenArray:
                openIsArray.push_back(kind == LineKind::OpenArray);
                break;
            case LineKind::CloseDict:
            case LineKind::CloseArray:
                if (openIsArray.back() != (kind == LineKind::CloseArray)) {
                    return std::nullopt;
                }
                openIsArray.pop_back();
                if (openIsArray.empty()) {
                    return RootBodySplit{groupEntries(text.first(at), entryStarts, parts), next};
                }
                break;
            case LineKind::Other:
                return std::nullopt;
        }
        at = next;
    }
    return std::nullopt;
}

}  // namespace store
