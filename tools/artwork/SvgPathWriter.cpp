#include "SvgPathWriter.h"

namespace artwork {
namespace {

QByteArray number(qreal value) {
    QByteArray text = QByteArray::number(qRound(value * 100) / 100.0, 'f', 2);
    while (text.endsWith('0')) {
        text.chop(1);
    }
    if (text.endsWith('.')) {
        text.chop(1);
    }
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray point(qreal x, qreal y) {
    return number(x) + ' ' + number(y);
}

QByteArray pathData(const QPainterPath& path) {
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
            case QPainterPath::MoveToElement:
                if (!data.isEmpty()) {
                    data += "Z";
                }
                data += "M" + point(e.x, e.y);
                break;
            case QPainterPath::LineToElement:
                data += "L" + point(e.x, e.y);
                break;
            case QPainterPath::CurveToElement: {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                data += "C" + point(e.x, e.y) + ' ' + point(c2.x, c2.y) + ' ' + point(end.x, end.y);
                i += 2;
                break;
            }
            case QPainterPath::CurveToDataElement:
                break;
        }
    }
    if (!data.isEmpty()) {
        data += "Z";
    }
    return data;
}

}  // namespace

QByteArray svgDocument(const QPainterPath& path) {
    QPainterPath outline = path.simplified();
    QByteArray svg;
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
        "viewBox=\"0 0 24 24\">\n";
    svg += "<path fill=\"#000000\" fill-rule=\"evenodd\" d=\"" + pathData(outline) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}

}  // namespace artwork
