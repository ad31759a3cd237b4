#include "store/plistReader.h"

#include "store/LineReader.h"
#include "store/ParallelWork.h"
#include "store/RootBodySplit.h"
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

qsizetype indexOfIgnoringCase(QByteArrayView text, QByteArrayView part) {
    for (qsizetype at = 0; at + part.size() <= text.size(); ++at) {
        if (equalsIgnoringCase(text.sliced(at, part.size()), part)) {
            return at;
        }
    }
    return -1;
}

// The length of the element's closing tag at the start of `text`, or 0 when another tag
// stands there.
qsizetype closingTagLength(QByteArrayView text, const QString& type) {
    const qsizetype length = type.size() + 3;
    if (text.size() < length || !text.startsWith("</") || text[length - 1] != '>') {
        return 0;
    }
    const QLatin1StringView name(text.sliced(2, length - 3));
    const bool matches = name == type || name.compare(type, Qt::CaseInsensitive) == 0;
    return matches ? length : 0;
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

// A name the writer can write back as the same element.
bool isElementName(QByteArrayView name) {
    if (name.isEmpty()) {
        return false;
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) <= ' ' || QByteArrayView("/<>&\"'=").contains(c)) {
            return false;
        }
    }
    return true;
}

// Type names read from the file share the text of the known names, so a known name is
// recognised by its text's address before its letters are compared.
bool isType(const QString& type, const QString& known) {
    return type.constData() == known.constData() || plistText::EqualsIgnoringCase(type, known);
}

bool isData(const QString& type) {
    return isType(type, TypeNames::data());
}

bool isBoolean(const QString& type) {
    return isType(type, TypeNames::boolean());
}

// Elements the writer writes in a form of their own keep the name it writes.
QString typeName(QByteArrayView name) {
    const QString type = TypeNames::fromElementName(name);
    if (isData(type)) {
        return TypeNames::data();
    }
    return isBoolean(type) ? TypeNames::boolean() : type;
}

// A value as read: every line break of a text is a carriage return, also one written as a
// character reference. Other texts, a boolean element's included, stay as they stand.
QString valueText(const QString& type, QString text) {
    if (!isData(type)) {
        text.replace(u'\n', u'\r');
    }
    return text;
}

}  // namespace

plistReader::plistReader(LineReader& lines, bool decipher)
    : lines_(lines), decipher_(decipher), emptyKeyHash_(plistDict::hashOf(QString())) {}

bool plistReader::atEnd() {
    return lines_.atEnd();
}

QByteArrayView plistReader::nextLine() {
    const QByteArrayView line = lines_.readLine();
    if (!decipher_) {
        return line;
    }
    if (!decipherSession_) {
        decipherSession_ = newLineDecipherSession();
    }
    return decipherSession_(line);
}

plistReader::Outcome plistReader::readBody(plistDict& root) {
    if (const std::optional<Outcome> read = readBodyInParts(root)) {
        return *read;
    }
    document_ = root.rootClass_;
    return readLines(root);
}

// Nodes join the document once their entries are in, so that taking the entries over
// changes no document while a part is read on another thread.
plistReader::Outcome plistReader::readLines(plistDict& root) {
    depth_ = 0;
    tooDeep_ = false;
    push(&root);
    while (depth_ > 0 && !tooDeep_ && !lines_.atEnd()) {
        readLine(nextLine());
    }
    const bool complete = depth_ == 0;
    while (depth_ > 0) {
        pop();
    }
    if (tooDeep_) {
        return Outcome::TooDeep;
    }
    return complete ? Outcome::Complete : Outcome::Incomplete;
}

// The parts are read as bodies of roots outside the document, and their entries then
// taken over in order, as one read would have added them.
std::optional<plistReader::Outcome> plistReader::readBodyInParts(plistDict& root) {
    const std::optional<QByteArrayView> unread = lines_.unreadBytes();
    const int threads = unread ? ThreadsForBytes(unread->size()) : 1;
    if (decipher_ || root.isArray_ || root.count() > 0 || threads < 2) {
        return std::nullopt;
    }
    const std::optional<RootBodySplit> split = SplitRootBody(*unread, threads);
    if (!split || split->parts.size() < 2) {
        return std::nullopt;
    }
    std::vector<Part> read(split->parts.size());
    RunInParallel(split->parts.size(),
                  [&](size_t part) { read[part] = readPart(split->parts[part], root.rootClass_); });
    for (Part& part : read) {
        if (part.outcome == Outcome::TooDeep) {
            return Outcome::TooDeep;
        }
        for (plistDict::Entry& item : part.root->entries_) {
            if (item.node) {
                item.node->parent_ = &root;
            }
        }
        root.adoptReadEntries(part.root->entries_);
    }
    lines_.skip(split->consumed);
    return Outcome::Complete;
}

plistReader::Part plistReader::readPart(QByteArrayView part, plist* document) {
    auto partRoot = std::make_unique<plistDict>();
    partRoot->attach(QStringLiteral("root"), false, nullptr, nullptr);
    LineReader lines(part);
    plistReader reader(lines, false);
    reader.document_ = document;
    const Outcome outcome = reader.readLines(*partRoot);
    return {std::move(partRoot), outcome};
}

void plistReader::push(plistDict* node) {
    if (depth_ == frames_.size()) {
        frames_.emplace_back();
    }
    Frame& frame = frames_[depth_++];
    frame.node = node;
    frame.key.clear();
    frame.folded.clear();
    frame.hash = emptyKeyHash_;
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
    if (depth_ > 1) {
        frame.node->rootClass_ = document_;
    }
    --depth_;
}

void plistReader::readLine(QByteArrayView rawLine) {
    const QByteArrayView line = WithoutIndent(rawLine);
    if (line.isEmpty()) {
        // An empty line inside a multi-line text is a line break of the text.
        Frame& frame = top();
        if (frame.valueOpen && !isData(frame.type)) {
            frame.value += QLatin1Char('\r');
        }
        return;
    }
    qsizetype start = 0;
    while (start < line.size() && depth_ > 0 && !tooDeep_) {
        start += readPiece(line.sliced(start));
    }
}

// Reads what stands at the start of `text` and returns how many bytes it took; whatever
// follows on the line is read after it, so every element of a line is read.
qsizetype plistReader::readPiece(QByteArrayView text) {
    Frame& frame = top();
    if (frame.valueOpen) {
        return continueValue(frame, text);
    }
    if (!text.startsWith('<')) {
        // Text outside an element holds no value.
        const qsizetype next = text.indexOf('<');
        return next < 0 ? text.size() : next;
    }
    const QByteArrayView piece = text.first(pieceEnd(text, 0));
    const qsizetype close = piece.indexOf('>');
    const qsizetype nextTag = piece.indexOf('<', 1);
    if (nextTag >= 0 && (close < 0 || nextTag < close)) {
        return nextTag;  // a "<" that opens no tag is text
    }
    if (startsWithIgnoringCase(piece, "<key>")) {
        return 5 + readKey(frame, piece.sliced(5));
    }
    if (piece.startsWith("</")) {
        // A closing tag ends this node when it is the node's own, and nothing otherwise.
        const qsizetype length = close < 0 ? piece.size() : close + 1;
        if (equalsIgnoringCase(piece.first(length),
                               frame.node->isArray_ ? "</array>" : "</dict>")) {
            pop();
        }
        return length;
    }
    if (close < 0) {
        return piece.size();
    }
    // Comments, declarations and processing instructions hold no value.
    if (piece.startsWith("<!") || piece.startsWith("<?")) {
        return close + 1;
    }
    return close + 1 + readElement(frame, piece.sliced(1, close - 1), piece.sliced(close + 1));
}

// The key ends at its closing tag; without one, at the next tag or the end of the line.
qsizetype plistReader::readKey(Frame& frame, QByteArrayView text) {
    const qsizetype closing = indexOfIgnoringCase(text, "</key>");
    if (closing >= 0) {
        setKey(frame, text.first(closing));
        return closing + 6;
    }
    const qsizetype next = text.indexOf('<');
    const qsizetype length = next < 0 ? text.size() : next;
    setKey(frame, text.first(length));
    return length;
}

void plistReader::setKey(Frame& frame, QByteArrayView escapedKey) {
    if (escapedKey.size() > kCachedKeyLength) {
        frame.key = decodedText(escapedKey);
        frame.folded = frame.key.toCaseFolded();
        frame.hash = plistDict::hashOf(frame.folded);
        return;
    }
    const std::string_view bytes(escapedKey.data(), static_cast<size_t>(escapedKey.size()));
    auto known = keys_.find(bytes);
    if (known == keys_.end()) {
        const QString key = decodedText(escapedKey);
        const QString folded = key.toCaseFolded();
        const KeyText text{key, folded, plistDict::hashOf(folded)};
        if (keys_.size() >= kKeyCacheLimit) {
            frame.key = text.key;
            frame.folded = text.folded;
            frame.hash = text.hash;
            return;
        }
        known = keys_.emplace(std::string(bytes), text).first;
    }
    frame.key = known->second.key;
    frame.folded = known->second.folded;
    frame.hash = known->second.hash;
}

// Array elements are numbered by the elements read so far.
void plistReader::startElement(Frame& frame) {
    if (!frame.node->isArray_) {
        return;
    }
    const size_t index = frame.entries.size();
    while (indexKeys_.size() <= index) {
        const QString key = QString::number(indexKeys_.size());
        indexKeys_.push_back({key, key, plistDict::hashOf(key)});
    }
    frame.key = indexKeys_[index].key;
    frame.folded = frame.key;
    frame.hash = indexKeys_[index].hash;
}

plistDict::Entry& plistReader::addEntry(Frame& frame, const QString& type) {
    plistDict::Entry& added = frame.entries.emplace_back();
    added.key = frame.key;
    added.folded = frame.folded;
    added.hash = frame.hash;
    added.type = type;
    return added;
}

// A line of a text that spans lines. The text ends at its closing tag, or where another
// tag begins: a value never holds a tag, so no element is taken for text.
qsizetype plistReader::continueValue(Frame& frame, QByteArrayView text) {
    const qsizetype next = text.indexOf('<');
    if (next < 0) {
        frame.value += QString::fromUtf8(text);
        if (!isData(frame.type)) {
            frame.value += QLatin1Char('\r');
        }
        return text.size();
    }
    frame.value += QString::fromUtf8(text.first(next));
    closeValue(frame);
    const qsizetype closing = closingTagLength(text.sliced(next), frame.type);
    return next + closing;
}

void plistReader::closeValue(Frame& frame) {
    frame.entries.back().value = valueText(frame.type, plistText::DecodeEntities(frame.value));
    frame.value.clear();
    frame.valueOpen = false;
}

// `tag` is the text between "<" and ">", `rest` what follows on the line; returns how
// much of `rest` the element took.
qsizetype plistReader::readElement(Frame& frame, QByteArrayView tag, QByteArrayView rest) {
    const bool isTrue = equalsIgnoringCase(tag, "true/");
    if (isTrue || equalsIgnoringCase(tag, "false/")) {
        startElement(frame);
        frame.type = TypeNames::boolean();
        addEntry(frame, frame.type).value =
            isTrue ? QStringLiteral("true") : QStringLiteral("false");
        return 0;
    }
    const bool selfClosing = tag.endsWith('/');
    const QByteArrayView name = elementName(selfClosing ? tag.chopped(1) : tag);
    if (!isElementName(name)) {
        return 0;
    }
    if (equalsIgnoringCase(name, "key")) {
        if (selfClosing) {
            setKey(frame, {});
            return 0;
        }
        return readKey(frame, rest);
    }
    startElement(frame);
    const bool isDict = equalsIgnoringCase(name, "dict");
    if (isDict || equalsIgnoringCase(name, "array")) {
        return openNode(frame, isDict, selfClosing, rest);
    }
    frame.type = typeName(name);
    plistDict::Entry& added = addEntry(frame, frame.type);
    if (selfClosing) {
        added.value = valueText(frame.type, QString());
        return 0;
    }
    const qsizetype next = rest.indexOf('<');
    if (next >= 0) {
        added.value = valueText(frame.type, decodedText(rest.first(next)));
        return next + closingTagLength(rest.sliced(next), frame.type);
    }
    frame.valueOpen = true;
    frame.value = QString::fromUtf8(rest);
    if (!isData(frame.type)) {
        frame.value += QLatin1Char('\r');
    }
    return rest.size();
}

// A child dictionary or array; its body follows, unless the element is empty. An empty
// node has no entries to take over and joins the document at once, so that its later
// changes count as changes of the document.
qsizetype plistReader::openNode(Frame& frame, bool isDict, bool selfClosing, QByteArrayView rest) {
    frame.type = isDict ? TypeNames::dict() : TypeNames::array();
    plistDict::Entry& added = addEntry(frame, frame.type);
    added.node = std::make_unique<plistDict>();
    const QByteArrayView closing = isDict ? "</dict>" : "</array>";
    const bool empty = selfClosing || startsWithIgnoringCase(rest, closing);
    added.node->attach(frame.key, !isDict, frame.node, empty ? document_ : nullptr);
    if (empty) {
        return selfClosing ? 0 : closing.size();
    }
    if (depth_ >= kMaxDepth) {
        tooDeep_ = true;
        return rest.size();
    }
    push(added.node.get());
    return 0;
}

}  // namespace store
