#pragma once

#include <QStackedWidget>

namespace kit {

// Pages of controls, one shown at a time; code switches them, there are no tabs.
class PagePanel : public QStackedWidget {
    Q_OBJECT

  public:
    explicit PagePanel(int pageCount, QWidget* parent = nullptr);

    QWidget* page(int index) const { return widget(index); }
};

}  // namespace kit
