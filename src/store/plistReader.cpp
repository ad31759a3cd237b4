#include "store/plistReader.h"

#include "store/LineDecipher.h"
#include "store/LineReader.h"
#include "store/TypeNames.h"
#include "store/plistText.h"

namespace store {
namespace {

constexpr size_t kKeyCacheLimit = 100000;
constexpr qsizetype kCachedKeyLength = 64;

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.first(prefix.size()), prefix);
}

bool endsWithIgnoringCase(QByteArrayView text, QByteArrayView suffix) {
    return text.size() >= suffix.size() && equalsIgnoringCase(text.last(suffix.size()), suffix);
}

// Where "</" followed by the element name (case ignored) begins, or -1.
qsizetype closingTagAt(QByteArrayView text, QByteArrayView name) {
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '/' &&
            startsWithIgnoringCase(text.sliced(at + 2), name)) {
            return at;
        }
    }
    return -1;
}

bool isClosingTag(QByteArrayView piece, const QString& type) {
    return piece.size() == type.size() + 3 && piece.startsWith("</") && piece.endsWith('>') &&
           QLatin1StringView(piece.sliced(2, type.size())).compare(type, Qt::CaseInsensitive) == 0;
}

QByteArrayView stripLeadingControls(QByteArrayView line) {
    qsizetype start = 0;
    while (start < line.size() && static_cast<unsigned char>(line[start]) < 32) {
        ++start;
    }
    return line.sliced(start);
}

// A piece ends after every ">" that is directly followed by a "<" opening a tag.
qsizetype pieceEnd(QByteArrayView line, qsizetype from) {
    for (qsizetype at = line.indexOf('>', from); at >= 0 && at + 1 < line.size();
         at = line.indexOf('>', at + 1)) {
        if (line[at + 1] == '<' && (at + 2 >= line.size() || line[at + 2] != '/')) {
            return at + 1;
        }
    }
    return line.size();
}

QString decodedText(QByteArrayView bytes) {
    return plistText::DecodeEntities(QString::fromUtf8(bytes));
}

// The element name of a tag without attributes.
QByteArrayView elementName(QByteArrayView tag) {
    for (qsizetype at = 0; at < tag.size(); ++at) {
        if (tag[at] == ' ' || tag[at] == '\t') {
            return tag.first(at);
        }
    }
    return tag;
}

bool isData(const QString& type) {
    return plistText::EqualsIgnoringCase(type, TypeNames::data());
}

}  // namespace

plistReader::plistReader(LineReader& lines, bool decipher) : lines_(lines), decipher_(decipher) {}

bool plistReader::atEnd() {
    return lines_.atEnd();
}

QByteArrayView plistReader::nextLine() {
    const QByteArrayView line = lines_.readLine();
    if (!decipher_) {
        return line;
    }
    decipheredLine_ = decipherLine(QString::fromLatin1(line)).toUtf8();
    return decipheredLine_;
}

bool plistReader::readBody(plistDict& root) {
    depth_ = 0;
    push(&root);
    while (depth_ > 0 && !lines_.atEnd()) {
        readLine(nextLine());
    }
    const bool complete = depth_ == 0;
    while (depth_ > 0) {
        pop();
    }
    return complete;
}

void plistReader::push(plistDict* node) {
    if (depth_ == frames_.size()) {
        frames_.emplace_back();
    }
    Frame& frame = frames_[depth_++];
    frame.node = node;
    frame.key.clear();
    frame.folded.clear();
    frame.type.clear();
    frame.value.clear();
    frame.valueOpen = false;
}

void plistReader::pop() {
    Frame& frame = top();
    frame.node->adoptReadEntries(frame.entries);
    if (frame.node->isArray_) {
        frame.node->indexOf_ = frame.node->count();
    }
    --depth_;
}

void plistReader::readLine(QByteArrayView rawLine) {
    const QByteArrayView line = stripLeadingControls(rawLine);
    if (line.isEmpty()) {
        // An empty line inside a multi-line text is a line break of the text.
        Frame& frame = top();
        if (frame.valueOpen && !isData(frame.type)) {
            frame.value += QLatin1Char('\r');
        }
        return;
    }
    qsizetype start = 0;
    while (start < line.size() && depth_ > 0) {
        const qsizetype end = pieceEnd(line, start);
        handlePiece(line.sliced(start, end - start));
        start = end;
    }
}

void plistReader::handlePiece(QByteArrayView piece) {
    Frame& frame = top();
    if (startsWithIgnoringCase(piece, "<key>")) {
        QByteArrayView key = piece.sliced(5);
        if (endsWithIgnoringCase(key, "</key>")) {
            key.chop(6);
        }
        setKey(frame, key);
        return;
    }
    if (equalsIgnoringCase(piece, frame.node->isArray_ ? "</array>" : "</dict>")) {
        pop();
        return;
    }
    if (frame.valueOpen && !isClosingTag(piece, frame.type)) {
        continueValue(frame, piece);
        return;
    }
    // Comments, declarations and processing instructions hold no value.
    if (piece.contains('>') && !piece.startsWith("<!") && !piece.startsWith("<?")) {
        handleElement(frame, piece);
    }
}

void plistReader::setKey(Frame& frame, QByteArrayView escapedKey) {
    if (escapedKey.size() > kCachedKeyLength) {
        frame.key = decodedText(escapedKey);
        frame.folded = frame.key.toCaseFolded();
        return;
    }
    const std::string_view bytes(escapedKey.data(), static_cast<size_t>(escapedKey.size()));
    auto known = keys_.find(bytes);
    if (known == keys_.end()) {
        const QString key = decodedText(escapedKey);
        const KeyText text{key, key.toCaseFolded()};
        if (keys_.size() >= kKeyCacheLimit) {
            frame.key = text.key;
            frame.folded = text.folded;
            return;
        }
        known = keys_.emplace(std::string(bytes), text).first;
    }
    frame.key = known->second.key;
    frame.folded = known->second.folded;
}

// Array elements are numbered by the elements read so far.
void plistReader::startElement(Frame& frame) {
    if (!frame.node->isArray_) {
        return;
    }
    const size_t index = frame.entries.size();
    while (indexKeys_.size() <= index) {
        indexKeys_.push_back(QString::number(indexKeys_.size()));
    }
    frame.key = indexKeys_[index];
    frame.folded = frame.key;
}

plistDict::Entry& plistReader::addEntry(Frame& frame, const QString& type) {
    plistDict::Entry& added = frame.entries.emplace_back();
    added.key = frame.key;
    added.folded = frame.folded;
    added.type = type;
    return added;
}

void plistReader::continueValue(Frame& frame, QByteArrayView piece) {
    const qsizetype closing = closingTagAt(piece, frame.type.toUtf8());
    const bool closes = closing >= 0 && isClosingTag(piece.sliced(closing), frame.type);
    frame.value += QString::fromUtf8(closes ? piece.first(closing) : piece);
    if (closes) {
        closeValue(frame);
    } else if (!isData(frame.type)) {
        frame.value += QLatin1Char('\r');
    }
}

void plistReader::closeValue(Frame& frame) {
    frame.entries.back().value = plistText::DecodeEntities(frame.value);
    frame.value.clear();
    frame.valueOpen = false;
}

void plistReader::handleElement(Frame& frame, QByteArrayView piece) {
    const qsizetype close = piece.indexOf('>');
    QByteArrayView tag = piece.first(close);
    if (tag.startsWith('<')) {
        tag = tag.sliced(1);
    }
    const bool isTrue = equalsIgnoringCase(tag, "true/");
    if (isTrue || equalsIgnoringCase(tag, "false/")) {
        startElement(frame);
        frame.type = TypeNames::boolean();
        addEntry(frame, frame.type).value =
            isTrue ? QStringLiteral("true") : QStringLiteral("false");
        return;
    }
    if (tag.startsWith('/')) {
        // The closing tag of a text that spanned lines.
        if (frame.valueOpen) {
            closeValue(frame);
        }
        return;
    }
    openElement(frame, tag, piece.sliced(close + 1));
}

void plistReader::openElement(Frame& frame, QByteArrayView tag, QByteArrayView rest) {
    const bool selfClosing = tag.endsWith('/');
    const QByteArrayView name = elementName(selfClosing ? tag.chopped(1) : tag);
    startElement(frame);
    const bool isDict = equalsIgnoringCase(name, "dict");
    if (isDict || equalsIgnoringCase(name, "array")) {
        frame.type = isDict ? TypeNames::dict() : TypeNames::array();
        plistDict::Entry& added = addEntry(frame, frame.type);
        added.node = std::make_unique<plistDict>();
        added.node->attach(frame.key, !isDict, frame.node, frame.node->rootClass_);
        const bool emptyBody =
            selfClosing || startsWithIgnoringCase(rest, isDict ? "</dict>" : "</array>");
        if (!emptyBody) {
            push(added.node.get());
        }
        return;
    }
    frame.type = TypeNames::fromElementName(name);
    plistDict::Entry& added = addEntry(frame, frame.type);
    if (selfClosing) {
        return;
    }
    const qsizetype closing = closingTagAt(rest, name);
    if (closing >= 0) {
        added.value = decodedText(rest.first(closing));
        return;
    }
    frame.valueOpen = true;
    frame.value = QString::fromUtf8(rest);
    if (!isData(frame.type)) {
        frame.value += QLatin1Char('\r');
    }
}

}  // namespace store
