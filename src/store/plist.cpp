#include "store/plist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <atomic>

#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/PlistTool.h"
#include "seams/Seams.h"
#include "store/DecipherLines.h"
#include "store/LineDecipher.h"
#include "store/LineReader.h"
#include "store/LineWriter.h"
#include "store/VXError.h"
#include "store/plistReader.h"
#include "store/plistText.h"

namespace {

bool isBinaryStart(const QByteArray& firstLine) {
    return firstLine.left(6).compare("bplist", Qt::CaseInsensitive) == 0;
}

bool isArrayRootLine(const QByteArray& line) {
    return line.compare("<array>", Qt::CaseInsensitive) == 0;
}

// The root is a dictionary, or an array (a System Information report).
bool isRootLine(const QByteArray& line) {
    return line.compare("<dict>", Qt::CaseInsensitive) == 0 || isArrayRootLine(line);
}

QString cachesFolder() {
    const QString folder = platform::Folders::applicationCaches();
    QDir().mkpath(folder);
    return folder;
}

// A fresh working copy in the Caches folder, named after the loaded file.
QString newWorkingCopyPath(const QString& loadedFile) {
    QTemporaryFile file(cachesFolder() + QStringLiteral("/XXXXXX-") +
                        QFileInfo(loadedFile).fileName());
    file.setAutoRemove(false);
    if (!file.open()) {
        throw VXError(QStringLiteral("Could not create a working copy of ") + loadedFile);
    }
    return file.fileName();
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw VXError(QStringLiteral("Could not open ") + path + QStringLiteral(": ") +
                      file.errorString());
    }
    return file.readAll();
}

bool writeWholeFile(const QString& path, const QByteArray& content) {
    return platform::writeFileAtomically(path, content);
}

}  // namespace

quint64 plist::nextRevision() {
    static std::atomic<quint64> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void plist::treeChanged() {
    resumable_ = false;
    revision_ = nextRevision();
}

plist::plist() {
    startEmpty();
}

plist::plist(const QString& file) : plist(file, file) {}

plist::plist(const QString& file, const QString& fallback) {
    Load(file, fallback);
}

std::unique_ptr<plist> plist::fromBytes(const QString& file, QByteArrayView content) {
    std::unique_ptr<plist> doc(new plist);
    doc->savePath_ = file;
    doc->readStored(content, file);
    return doc;
}

// The working copy of a binary file holds the person's data: it goes with the document.
plist::~plist() {
    Cleanup();
}

std::unique_ptr<plist> plist::New(const QString& file) {
    std::unique_ptr<plist> document(new plist());
    document->startEmpty();
    document->savePath_ = file;
    return document;
}

QStringList plist::standardHeaders() {
    return {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
    };
}

void plist::setError(bool flag, const QString& message) {
    error_ = flag;
    errorMessage_ = message;
    if (flag && debug_) {
        seams::registry().showMessage(message);
    }
}

void plist::startEmpty() {
    headers_ = standardHeaders();
    root_ = std::make_unique<plistDict>();
    root_->attach(QStringLiteral("root"), false, nullptr, this);
}

// The catalog files ship with the program and never change while it runs, so they are
// mapped rather than copied into memory; other documents are read whole.
void plist::Load(const QString& file, const QString& fallback) {
    startEmpty();
    savePath_ = file;
    const QString source = !QFileInfo::exists(file) && !fallback.isEmpty() ? fallback : file;
    if (!QFileInfo::exists(source)) {
        setError(true, QFileInfo(source).fileName() + QStringLiteral(" does not exist"));
        return;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        throw VXError(QStringLiteral("Could not open ") + source + QStringLiteral(": ") +
                      input.errorString());
    }
    if (store::isEncipheredFile(source)) {
        if (const uchar* mapped = input.map(0, input.size())) {
            readStored(QByteArrayView(mapped, input.size()), source);
            return;
        }
    }
    const QByteArray stored = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        throw VXError(QStringLiteral("Could not read ") + input.errorString());
    }
    readStored(stored, source);
}

// The catalog files are deciphered on a few threads first; a file that this cannot take
// is read line by line, which reports the fault where it is met.
void plist::readStored(QByteArrayView stored, const QString& source) {
    const bool enciphered = store::isEncipheredFile(source);
    const std::optional<QByteArray> plain =
        enciphered ? store::decipherLines(stored) : std::nullopt;
    store::LineReader lines(plain ? QByteArrayView(*plain) : stored);
    if (!readXml(lines, enciphered && !plain)) {
        loadBinary(stored.toByteArray(), source);
    }
}

// Reads an XML document; false, with nothing read, when the first line marks a binary
// property list. Deciphered, every line is deciphered first.
bool plist::readXml(store::LineReader& lines, bool decipher) {
    store::plistReader reader(lines, decipher);
    const QByteArray firstLine = reader.atEnd() ? QByteArray() : reader.nextLine().toByteArray();
    if (isBinaryStart(firstLine)) {
        return false;
    }
    readDocument(reader, firstLine);
    return true;
}

// A document that could not be read keeps no working copy: it would only be left over.
void plist::loadBinary(const QByteArray& binary, const QString& source) {
    isBinary_ = true;
    org_ = source;
    savePath_ = newWorkingCopyPath(source);
    const std::optional<QByteArray> xml = platform::PlistTool::toXml(binary);
    if (!xml || !writeWholeFile(savePath_, *xml)) {
        setError(true, QStringLiteral("Not a plist file"));
    } else if (store::LineReader lines(*xml); !readXml(lines, false)) {
        setError(true, QStringLiteral("Not a plist file"));
    }
    if (error_) {
        QFile::remove(savePath_);
    }
}

// The header lines up to the root's "<dict>" or "<array>", then the root's body. A file
// without that line, or one that ends before the root closes, keeps none of its header
// lines; one nested too deeply keeps nothing at all.
void plist::readDocument(store::plistReader& reader, const QByteArray& firstLine) {
    headers_.clear();
    QByteArray line = firstLine;
    headers_.append(QString::fromUtf8(line));
    while (!isRootLine(line)) {
        if (reader.atEnd()) {
            headers_ = standardHeaders();
            setError(true, QStringLiteral("Not a plist file"));
            return;
        }
        line = reader.nextLine().toByteArray();
        headers_.append(QString::fromUtf8(line));
    }
    root_->attach(QStringLiteral("root"), isArrayRootLine(line), nullptr, this);
    switch (reader.readBody(*root_)) {
        case store::plistReader::Outcome::Complete:
            return;
        case store::plistReader::Outcome::Incomplete:
            headers_ = standardHeaders();
            if (root_->isArray()) {
                headers_.back() = QStringLiteral("<array>");  // the root stays an array
            }
            setError(true, QStringLiteral("Not a complete plist file"));
            return;
        case store::plistReader::Outcome::TooDeep:
            startEmpty();
            setError(true, QStringLiteral("Nested too deeply"));
            return;
    }
}

bool plist::Save(bool cleanup, bool recreate) {
    if (recreate) {
        QFile::remove(cachesFolder() + u'/' + QFileInfo(savePath_).fileName() +
                      QStringLiteral(".lockfile"));
    }
    platform::AtomicFile output(savePath_);
    if (!output.open()) {
        setError(true, QStringLiteral("Could not open file for saving"));
        return false;
    }
    store::DeviceLineWriter writer(output.device());
    writeDocument(writer);
    if (!writer.flush() || !output.commit()) {
        setError(true, QStringLiteral("Could not write file"));
        return false;
    }
    if (isBinary_ && !saveBinary()) {
        return false;
    }
    if (cleanup) {
        Cleanup();
    }
    return true;
}

QByteArray plist::toBytes() const {
    store::ByteLineWriter writer;
    writeDocument(writer);
    return writer.bytes();
}

void plist::writeDocument(store::LineWriter& writer) const {
    for (const QString& header : headers_) {
        writer.writeLine(header);
    }
    root_->Write(writer, 1);
    writer.writeLine(root_->isArray() ? QStringLiteral("</array>") : QStringLiteral("</dict>"));
    writer.writeLine(QStringLiteral("</plist>"));
}

// Replaces the loaded binary file with the binary form of the working copy.
bool plist::saveBinary() {
    const std::optional<QByteArray> binary =
        platform::PlistTool::toBinary(readWholeFile(savePath_));
    if (!binary || !writeWholeFile(org_, *binary)) {
        setError(true, QStringLiteral("Could not write file"));
        return false;
    }
    return true;
}

void plist::Cleanup() {
    if (isBinary_) {
        QFile::remove(savePath_);
    }
}

void plist::Dump() {
    seams::Registry& desktop = seams::registry();
    QString listing;
    for (const QString& header : headers_) {
        listing += header + u'\r';
    }
    desktop.setClipboardText(listing);
    root_->Dump(1);
    desktop.setClipboardText(desktop.clipboardText() + QStringLiteral("</dict>\r</plist>\r"));
}
