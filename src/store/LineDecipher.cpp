#include "store/LineDecipher.h"

#include <QFileInfo>

#include "store/VXError.h"
#include "store/plistText.h"

namespace store {
namespace {

LineDecipherSessions& registeredSessions() {
    static LineDecipherSessions sessions;
    return sessions;
}

}  // namespace

void setLineDecipher(LineDecipher decipher) {
    if (!decipher) {
        registeredSessions() = nullptr;
        return;
    }
    registeredSessions() = [decipher] {
        return [decipher, plain = QByteArray()](QByteArrayView line) mutable {
            plain = decipher(QString::fromLatin1(line)).toUtf8();
            return QByteArrayView(plain);
        };
    };
}

void setLineDecipherSessions(LineDecipherSessions sessions) {
    registeredSessions() = std::move(sessions);
}

LineDecipherSession newLineDecipherSession() {
    const LineDecipherSessions& sessions = registeredSessions();
    if (!sessions) {
        throw VXError(QStringLiteral("No decipher routine for the catalog files"));
    }
    return sessions();
}

bool isEncipheredFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return plistText::EqualsIgnoringCase(name,
                                         QString::fromLatin1(InfoWindowMethods::ProductionDBXML)) ||
           plistText::EqualsIgnoringCase(name,
                                         QString::fromLatin1(InfoWindowMethods::ProductionSCXML));
}

}  // namespace store
