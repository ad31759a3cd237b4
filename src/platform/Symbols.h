#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace platform {

// Our monochrome SVG symbols and template pictures in <Resources>/Symbols, found by
// the name the program asks for ("gear", "checkmark.circle.fill", "BackTemplate") and
// tinted when drawn. A name that would reach outside the folder is refused.
class Symbols {
  public:
    static QString folder();
    static bool isAcceptableName(const QString& name);
    // The symbol's file, or empty when the name is refused or no such symbol exists.
    static QString filePath(const QString& name);
    static bool exists(const QString& name);

    // The symbol filling `size` (aspect kept) at the device-pixel ratio, every drawn
    // pixel in `tint` with the symbol's coverage as alpha. Null when there is none.
    static QImage image(const QString& name, const QSize& size, const QColor& tint,
                        qreal devicePixelRatio = 1.0);
    static QPixmap pixmap(const QString& name, const QSize& size, const QColor& tint,
                          qreal devicePixelRatio = 1.0);

    // An icon drawn at whatever size it is asked for: in `tint`, or, when `tint` is
    // invalid, in the application palette's text colour at the time it is drawn (the
    // behaviour of a template picture). Disabled icons are drawn dimmed. A null icon
    // when there is no such symbol.
    static QIcon icon(const QString& name, const QColor& tint = QColor());
};

}  // namespace platform
