#include "StoreTestSupport.h"

#include <QFile>

#include "support/TestEnvironment.h"

namespace storetest {

QString pathFor(const QString& name) {
    return test::TestEnvironment::temporaryFolder() + '/' + name;
}

QString writeFile(const QString& name, const QByteArray& content) {
    const QString path = pathFor(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qFatal("could not write a test file");
    }
    return path;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::unique_ptr<plist> loadText(const QByteArray& content, const QString& name) {
    return plist::fromBytes(pathFor(name), content);
}

QByteArray document(const QByteArray& body) {
    return plist::standardHeaders().join('\n').toUtf8() + '\n' + body + "</dict>\n</plist>\n";
}

QByteArray saveAndRead(plist& doc) {
    doc.Save();
    return readFile(doc.savePath());
}

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(pathFor(name));
}

}  // namespace storetest
