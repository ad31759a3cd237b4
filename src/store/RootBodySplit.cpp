#include "store/RootBodySplit.h"

#include <cstring>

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

struct Line {
    LineKind kind;
    QByteArrayView name;  // of an open text
};

qsizetype find(QByteArrayView text, char c) {
    const void* at = std::memchr(text.data(), c, static_cast<size_t>(text.size()));
    return at == nullptr ? -1 : static_cast<const char*>(at) - text.data();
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

// The names the reader takes in any letter case as keys or nodes.
bool isStructureName(QByteArrayView name) {
    return (name.size() == 3 && name.compare("key", Qt::CaseInsensitive) == 0) ||
           (name.size() == 4 && name.compare("dict", Qt::CaseInsensitive) == 0) ||
           (name.size() == 5 && name.compare("array", Qt::CaseInsensitive) == 0);
}

// `rest` closes the element `name` right at its end: "...</name>".
bool closesAtEnd(QByteArrayView rest, qsizetype tag, QByteArrayView name) {
    return rest.size() == tag + name.size() + 3 && rest[tag + 1] == '/' &&
           rest.sliced(tag + 2, name.size()) == name && rest.back() == '>';
}

// "<tag>" alone, a self-closing "<name/>", or "<name>" with a text that ends on the line
// or goes on over the next lines.
Line classify(QByteArrayView rawLine) {
    const QByteArrayView line = WithoutIndent(rawLine);
    if (line.isEmpty()) {
        return {LineKind::Empty, {}};
    }
    if (line == "<dict>" || line == "<array>") {
        return {line.size() == 6 ? LineKind::OpenDict : LineKind::OpenArray, {}};
    }
    if (line == "</dict>" || line == "</array>") {
        return {line.size() == 7 ? LineKind::CloseDict : LineKind::CloseArray, {}};
    }
    const qsizetype close = find(line, '>');
    if (line[0] != '<' || close < 2) {
        return {LineKind::Other, {}};
    }
    const bool selfClosing = line[close - 1] == '/';
    const QByteArrayView name = line.sliced(1, close - (selfClosing ? 2 : 1));
    if (!isPlainName(name)) {
        return {LineKind::Other, {}};
    }
    const QByteArrayView rest = line.sliced(close + 1);
    if (selfClosing) {
        const bool nodeOrValue =
            rest.isEmpty() && (name == "dict" || name == "array" || !isStructureName(name));
        return {nodeOrValue ? LineKind::Value : LineKind::Other, {}};
    }
    const qsizetype tag = find(rest, '<');
    if (tag < 0) {
        return isStructureName(name) ? Line{LineKind::Other, {}} : Line{LineKind::OpenValue, name};
    }
    if (!closesAtEnd(rest, tag, name)) {
        return {LineKind::Other, {}};
    }
    if (name == "key") {
        return {LineKind::Key, {}};
    }
    return {isStructureName(name) ? LineKind::Other : LineKind::Value, {}};
}

// A line of an open text: none without "<", or the last, "text</name>".
std::optional<bool> endsValue(QByteArrayView line, QByteArrayView name) {
    const qsizetype tag = find(line, '<');
    if (tag < 0) {
        return false;
    }
    if (closesAtEnd(line, tag, name)) {
        return true;
    }
    return std::nullopt;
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

QByteArrayView WithoutIndent(QByteArrayView line) {
    qsizetype start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) < 32) {
        ++start;
    }
    return line.sliced(start);
}

std::optional<RootBodySplit> SplitRootBody(QByteArrayView text, int parts) {
    if (find(text, '\r') >= 0) {
        return std::nullopt;
    }
    std::vector<bool> openIsArray{false};
    std::vector<qsizetype> entryStarts;
    std::optional<QByteArrayView> openValue;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = find(text.sliced(at), '\n');
        end = end < 0 ? text.size() : at + end;
        const QByteArrayView line = text.sliced(at, end - at);
        const qsizetype next = end + 1;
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
        const Line read = classify(line);
        switch (read.kind) {
            case LineKind::Empty:
            case LineKind::Value:
                break;
            case LineKind::OpenValue:
                openValue = read.name;
                break;
            case LineKind::Key:
                if (openIsArray.size() == 1 && at > 0) {
                    entryStarts.push_back(at);
                }
                break;
            case LineKind::OpenDict:
            case LineKind::OpenArray:
                openIsArray.push_back(read.kind == LineKind::OpenArray);
                break;
            case LineKind::CloseDict:
            case LineKind::CloseArray:
                if (openIsArray.back() != (read.kind == LineKind::CloseArray)) {
                    return std::nullopt;
                }
                openIsArray.pop_back();
                if (openIsArray.empty()) {
                    return RootBodySplit{groupEntries(text.first(at), entryStarts, parts),
                                         std::min(next, text.size())};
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
