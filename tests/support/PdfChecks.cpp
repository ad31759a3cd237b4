#include "support/PdfChecks.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test {
namespace {

constexpr int kToolTimeoutMs = 60000;

bool runTool(const QString& tool, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return false;
    }
    *output = process.readAllStandardOutput();
    return true;
}

bool isWhite(QRgb pixel) {
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

bool columnIsWhite(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (!isWhite(image.pixel(x, y))) {
            return false;
        }
    }
    return true;
}

bool rowIsWhite(const QImage& image, int y) {
    for (int x = 0; x < image.width(); ++x) {
        if (!isWhite(image.pixel(x, y))) {
            return false;
        }
    }
    return true;
}

}  // namespace

QStringList pdfPageTexts(const QString& pdfPath) {
    QByteArray text;
    if (!runTool(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")}, &text)) {
        return {};
    }
    QStringList pages = QString::fromUtf8(text).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

QImage pdfPageImage(const QString& pdfPath, int page) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QByteArray ignored;
    const QString number = QString::number(page);
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), number,
                  QStringLiteral("-l"), number, QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdfPath, prefix},
                 &ignored)) {
        return QImage();
    }
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QMargins blankEdges(const QImage& page) {
    int left = 0;
    while (left < page.width() && columnIsWhite(page, left)) {
        ++left;
    }
    int right = 0;
    while (right < page.width() && columnIsWhite(page, page.width() - 1 - right)) {
        ++right;
    }
    int top = 0;
    while (top < page.height() && rowIsWhite(page, top)) {
        ++top;
    }
    int bottom = 0;
    while (bottom < page.height() && rowIsWhite(page, page.height() - 1 - bottom)) {
        ++bottom;
    }
    return QMargins(left, top, right, bottom);
}

int averageGrey(const QImage& page) {
    return qGray(page.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0));
}

int wordCount(const QString& text, const QString& word) {
    return int(text.count(
        QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)))));
}

}  // namespace test
