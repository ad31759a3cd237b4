#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace kit {
class HTMLView;
}

namespace test {

// The web page of the view reads at WCAG AA (4.5:1) where the window's picture shows it.
// For each CSS selector the first line of text of up to three of its elements in view is
// sampled, its most frequent colour taken as the background and the farthest from it as
// the text. Every selector must find text in view, so that no check passes on nothing.
void expectPageReadable(const QWidget* window, kit::HTMLView* view, const QImage& shot,
                        const QStringList& selectors, const QString& name);

}  // namespace test
