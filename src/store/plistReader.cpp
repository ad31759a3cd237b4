#include "store/plistReader.h"

#include "store/LineDecipher.h"
#include "store/LineReader.h"
#include "store/TypeNames.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace store {
namespace {

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b) {
    return a.size() == b.size() && qstrnicmp(a.data(), a.size(), b.data(), b.size()) == 0;
}

bool startsWithIgnoringCase(QByteArrayView text, QByteArrayView prefix) {
    return text.size() >= prefix.size() && equalsIgnoringCase(text.first(prefix.size()), prefix);
}

bool endsWithIgnoringCase(QByteArrayView text, QByteArrayView suffix) {
    return text.size() >= suffix.size() && equalsIgnoringCase(text.last(suffix.size()), suffix);
}

qsizetype indexOfIgnoringCase(QByteArrayView text, QByteArrayView part) {
    for (qsizetype at = 0; at + part.size() <= text.size(); ++at) {
        if (equalsIgnoringCase(text.sliced(at, part.size()), part)) {
            return at;
        }
    }
    return -1;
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
    for (qsizetype at = from; at + 1 < line.size(); ++at) {
        if (line[at] == '>' && line[at + 1] == '<' &&
            (at + 2 >= line.size() || line[at + 2] != '/')) {
            return at + 1;
        }
    }
    return line.size();
}

QString decodedText(QByteArrayView bytes) {
    return plistText::DecodeEntities(QString::fromUtf8(bytes));
}

QByteArray closingTag(const QString& type) {
    return "</" + type.toUtf8() + '>';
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

}  // namespace

plistReader::plistReader(LineReader& lines, bool decipher) : lines_(lines), decipher_(decipher) {}

bool plistReader::atEnd() {
    return lines_.atEnd();
}

QByteArray plistReader::nextLine() {
    QByteArray line = lines_.readLine();
    if (decipher_) {
        return decipherLine(QString::fromLatin1(line)).toUtf8();
    }
    return line;
}

bool plistReader::readBody(plistDict& root) {
    frames_.clear();
    frames_.push_back(Frame{&root, {}, {}, {}, false});
    while (!frames_.empty() && !lines_.atEnd()) {
        readLine(nextLine());
    }
    return frames_.empty();
}

void plistReader::readLine(QByteArrayView rawLine) {
    const QByteArrayView line = stripLeadingControls(rawLine);
    if (line.isEmpty()) {
        // An empty line inside a multi-line text is a line break of the text.
        Frame& frame = frames_.back();
        if (frame.valueOpen && !plistText::EqualsIgnoringCase(frame.type, TypeNames::data())) {
            frame.value += QLatin1Char('\r');
        }
        return;
    }
    qsizetype start = 0;
    while (start < line.size() && !frames_.empty()) {
        const qsizetype end = pieceEnd(line, start);
        handlePiece(line.sliced(start, end - start));
        start = end;
    }
}

void plistReader::handlePiece(QByteArrayView piece) {
    Frame& frame = frames_.back();
    if (startsWithIgnoringCase(piece, "<key>")) {
        QByteArrayView key = piece.sliced(5);
        if (endsWithIgnoringCase(key, "</key>")) {
            key.chop(6);
        }
        frame.key = decodedText(key);
        return;
    }
    if (equalsIgnoringCase(piece, frame.node->isArray_ ? "</array>" : "</dict>")) {
        if (frame.node->isArray_) {
            frame.node->indexOf_ = frame.node->count();
        }
        frames_.pop_back();
        return;
    }
    if (frame.valueOpen && !equalsIgnoringCase(piece, closingTag(frame.type))) {
        continueValue(frame, piece);
        return;
    }
    // Comments, declarations and processing instructions hold no value.
    if (piece.contains('>') && !piece.startsWith("<!") && !piece.startsWith("<?")) {
        handleElement(frame, piece);
    }
}

void plistReader::continueValue(Frame& frame, QByteArrayView piece) {
    const qsizetype closing = indexOfIgnoringCase(piece, closingTag(frame.type));
    const bool closes = closing >= 0;
    frame.value += QString::fromUtf8(closes ? piece.first(closing) : piece);
    if (closes) {
        closeValue(frame);
    } else if (!plistText::EqualsIgnoringCase(frame.type, TypeNames::data())) {
        frame.value += QLatin1Char('\r');
    }
}

void plistReader::closeValue(Frame& frame) {
    frame.node->storeReadScalar(frame.key, frame.type, plistText::DecodeEntities(frame.value));
    frame.value.clear();
    frame.valueOpen = false;
}

void plistReader::handleElement(Frame& frame, QByteArrayView piece) {
    const qsizetype close = piece.indexOf('>');
    QByteArrayView tag = piece.first(close);
    if (tag.startsWith('<')) {
        tag = tag.sliced(1);
    }
    if (equalsIgnoringCase(tag, "true/") || equalsIgnoringCase(tag, "false/")) {
        frame.key = elementKey(frame);
        frame.type = TypeNames::boolean();
        frame.node->storeReadScalar(
            frame.key, frame.type,
            equalsIgnoringCase(tag, "true/") ? QStringLiteral("true") : QStringLiteral("false"));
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
    frame.key = elementKey(frame);
    const bool isDict = equalsIgnoringCase(name, "dict");
    if (isDict || equalsIgnoringCase(name, "array")) {
        frame.type = isDict ? TypeNames::dict() : TypeNames::array();
        plistDict* node = frame.node->storeReadChild(frame.key, !isDict);
        const bool emptyBody =
            selfClosing || startsWithIgnoringCase(rest, isDict ? "</dict>" : "</array>");
        if (!emptyBody) {
            frames_.push_back(Frame{node, {}, {}, {}, false});
        }
        return;
    }
    frame.type = TypeNames::fromElementName(name);
    if (selfClosing) {
        frame.node->storeReadScalar(frame.key, frame.type, QString());
        return;
    }
    const qsizetype closing = indexOfIgnoringCase(rest, "</" + name.toByteArray());
    if (closing >= 0) {
        frame.node->storeReadScalar(frame.key, frame.type, decodedText(rest.first(closing)));
        return;
    }
    frame.node->storeReadScalar(frame.key, frame.type, QString());
    frame.valueOpen = true;
    frame.value = QString::fromUtf8(rest);
    if (!plistText::EqualsIgnoringCase(frame.type, TypeNames::data())) {
        frame.value += QLatin1Char('\r');
    }
}

// Array elements are numbered by the elements stored so far.
QString plistReader::elementKey(const Frame& frame) const {
    return frame.node->isArray_ ? QString::number(frame.node->count()) : frame.key;
}

}  // namespace store
