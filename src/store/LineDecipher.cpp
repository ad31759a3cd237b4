#include "store/LineDecipher.h"

#include <QFileInfo>

#include "store/VXError.h"
#include "store/plistText.h"

namespace store {
namespace {

LineDecipher& registeredDecipher() {
    static LineDecipher decipher;
    return decipher;
}

}  // namespace

void setLineDecipher(LineDecipher decipher) {
    registeredDecipher() = std::move(decipher);
}

QString decipherLine(const QString& line) {
    const LineDecipher& decipher = registeredDecipher();
    if (!decipher) {
        throw VXError(QStringLiteral("No decipher routine for the catalog files"));
    }
    return decipher(line);
}

bool isEncipheredFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return plistText::EqualsIgnoringCase(name,
                                         QString::fromLatin1(InfoWindowMethods::ProductionDBXML)) ||
           plistText::EqualsIgnoringCase(name,
                                         QString::fromLatin1(InfoWindowMethods::ProductionSCXML));
}

}  // namespace store
