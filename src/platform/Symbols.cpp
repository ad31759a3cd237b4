#include "platform/Symbols.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

#include "platform/Folders.h"

namespace platform {
namespace {

QImage render(const QString& path, const QSize& pixels, const QColor& tint) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || pixels.isEmpty()) {
        return {};
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    return image;
}

// Draws the symbol anew for every size and state, so it stays sharp and follows the
// palette when it has no fixed tint.
class SymbolIconEngine : public QIconEngine {
  public:
    SymbolIconEngine(QString path, QColor tint) : path_(std::move(path)), tint_(tint) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage image = render(path_, rect.size() * ratio, colourFor(mode, state));
        image.setDevicePixelRatio(ratio);
        painter->drawImage(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return QPixmap::fromImage(render(path_, size, colourFor(mode, state)));
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap result = QPixmap::fromImage(render(path_, size * scale, colourFor(mode, state)));
        result.setDevicePixelRatio(scale);
        return result;
    }

    QIconEngine* clone() const override { return new SymbolIconEngine(path_, tint_); }
    QString key() const override { return QStringLiteral("VellotrixSymbol"); }

  private:
    QColor colourFor(QIcon::Mode mode, QIcon::State) const {
        const QPalette palette = QGuiApplication::palette();
        QColor colour = tint_.isValid() ? tint_ : palette.color(QPalette::WindowText);
        if (mode == QIcon::Disabled) {
            colour.setAlphaF(colour.alphaF() * 0.4);
        } else if (mode == QIcon::Selected && !tint_.isValid()) {
            colour = palette.color(QPalette::HighlightedText);
        }
        return colour;
    }

    QString path_;
    QColor tint_;
};

}  // namespace

QString Symbols::folder() {
    return Folders::resources() + QStringLiteral("/Symbols");
}

bool Symbols::isAcceptableName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String(".."));
}

QString Symbols::filePath(const QString& name) {
    if (!isAcceptableName(name)) {
        return {};
    }
    const QString path = folder() + QLatin1Char('/') + name + QStringLiteral(".svg");
    return QFileInfo(path).isFile() ? path : QString();
}

bool Symbols::exists(const QString& name) {
    return !filePath(name).isEmpty();
}

QImage Symbols::image(const QString& name, const QSize& size, const QColor& tint,
                      qreal devicePixelRatio) {
    const QString path = filePath(name);
    if (path.isEmpty()) {
        return {};
    }
    QImage result = render(path, size * devicePixelRatio, tint);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}

QPixmap Symbols::pixmap(const QString& name, const QSize& size, const QColor& tint,
                        qreal devicePixelRatio) {
    return QPixmap::fromImage(image(name, size, tint, devicePixelRatio));
}

QIcon Symbols::icon(const QString& name, const QColor& tint) {
    const QString path = filePath(name);
    if (path.isEmpty()) {
        return {};
    }
    return QIcon(new SymbolIconEngine(path, tint));
}

}  // namespace platform
