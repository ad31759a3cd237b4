#pragma once

#include <QScrollArea>

namespace kit {

// A frameless, transparent scroll area around a page of fixed size. Its scroll bars show
// only while it is smaller than the page, and a control of the page that takes the focus,
// by Tab, by a click or by code, is scrolled into view. The wheel over a pop-up menu or a
// spin box (a date field among them) scrolls the page, never the value.
class ScrollingPage : public QScrollArea {
    Q_OBJECT

  public:
    // Takes ownership of the page, which keeps its current size.
    explicit ScrollingPage(QWidget* page, QWidget* parent = nullptr);
    ~ScrollingPage() override;

    // The room a scroll bar takes from the page's view.
    int scrollBarExtent() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showFocused(QWidget* focused);
    bool passesWheelToPage(QObject* watched) const;

    QMetaObject::Connection focusWatch_;
};

}  // namespace kit
