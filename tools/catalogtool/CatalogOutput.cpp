#include "catalogtool/CatalogOutput.h"

#include <QFile>
#include <QSaveFile>

#include "catalogtool/LineEncipherer.h"
#include "store/VXError.h"
#include "store/plist.h"

namespace catalogtool {

QStringList readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw VXError(QStringLiteral("%1: cannot be read").arg(path));
    }
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            ++i;
        }
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append(text.mid(start));
    }
    return lines;
}

void writeDocument(plist& document, const QString& target, const LineEncipherer* encipherer) {
    if (!document.Save()) {
        throw VXError(QStringLiteral("%1: %2").arg(document.savePath(), document.errorMessage()));
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        throw VXError(QStringLiteral("%1: cannot be written").arg(target));
    }
    for (const QString& line : readTextLines(document.savePath())) {
        output.write(encipherer != nullptr ? encipherer->encipher(line) : line.toUtf8());
        output.write("\n");
    }
    if (!output.commit()) {
        throw VXError(QStringLiteral("%1: cannot be written").arg(target));
    }
}

}  // namespace catalogtool
