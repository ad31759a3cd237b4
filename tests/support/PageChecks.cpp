#include "support/PageChecks.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRectF>
#include <QTest>
#include <QWidget>

#include "kit/HTMLView.h"
#include "support/WindowChecks.h"

namespace test {
namespace {

constexpr double kTextContrast = 4.5;
constexpr int kElementsPerSelector = 3;

// Answers [[selector, text, left, top, width, height], ...]: the line box of the first
// line of text of each element sampled, in the view's coordinates.
QString textBoxesScript(const QStringList& selectors) {
    return QStringLiteral(R"((() => {
  const inView = (r) => r && r.width >= 1 && r.top >= 0 && r.left >= 0 &&
      r.bottom <= innerHeight && r.right <= innerWidth;
  const boxes = [];
  for (const selector of %1) {
    let found = 0;
    for (const element of document.querySelectorAll(selector)) {
      if (found === %2) break;
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT,
          { acceptNode: (n) => n.data.trim() ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT });
      const text = walker.nextNode();
      if (!text) continue;
      const range = document.createRange();
      range.selectNodeContents(text);
      const r = range.getClientRects()[0];
      if (!inView(r)) continue;
      boxes.push([selector, text.data.trim().slice(0, 40), r.left, r.top, r.width, r.height]);
      ++found;
    }
  }
  return boxes;
})())")
        .arg(QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(selectors)).toJson(QJsonDocument::Compact)))
        .arg(kElementsPerSelector);
}

QVariantList evaluate(kit::HTMLView* view, const QString& script) {
    QVariant result;
    bool done = false;
    view->EvaluateJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000)) << "the page did not answer";
    return result.toList();
}

// The box in the view's coordinates as the window's picture has it.
QRect inPicture(const QWidget* window, const QWidget* view, const QRectF& box, qreal ratio) {
    const QPointF topLeft = QPointF(view->mapTo(window, QPoint(0, 0))) + box.topLeft();
    return QRectF(topLeft * ratio, box.size() * ratio).toAlignedRect();
}

}  // namespace

void expectPageReadable(const QWidget* window, kit::HTMLView* view, const QImage& shot,
                        const QStringList& selectors, const QString& name) {
    const qreal ratio = qreal(shot.width()) / window->width();
    QStringList seen;
    for (const QVariant& entry : evaluate(view, textBoxesScript(selectors))) {
        const QVariantList box = entry.toList();
        ASSERT_EQ(box.size(), 6) << name.toStdString();
        const QString selector = box[0].toString();
        seen << selector;
        const QRectF inView(box[2].toDouble(), box[3].toDouble(), box[4].toDouble(),
                            box[5].toDouble());
        const ContrastSample sample = sampleContrast(shot, inPicture(window, view, inView, ratio));
        EXPECT_GE(sample.contrast, kTextContrast)
            << name.toStdString() << ": " << selector.toStdString() << " \""
            << box[1].toString().toStdString() << "\" " << sample.foreground.name().toStdString()
            << " on " << sample.background.name().toStdString();
    }
    for (const QString& selector : selectors) {
        EXPECT_TRUE(seen.contains(selector))
            << name.toStdString() << ": no text of " << selector.toStdString() << " in view";
    }
}

}  // namespace test
