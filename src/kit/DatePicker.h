#pragma once

#include <QDateEdit>
#include <QMouseEvent>
#include <functional>

namespace kit {

// A date field with a stepper showing year, month and day. Action reports the user's
// changes only: dates set by code, and dates moved into a new range, are not edits.
// A press reaches the MouseDown handler even while the picker is disabled; answering
// true keeps the press from the picker.
class DatePicker : public QDateEdit {
    Q_OBJECT

  public:
    explicit DatePicker(QWidget* parent = nullptr);

    void onMouseDown(std::function<bool(const QMouseEvent&)> handler) {
        mouseDown_ = std::move(handler);
    }

  signals:
    void Action();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    template <typename Edit>
    void asUser(Edit edit);

    int userEditDepth_ = 0;
    std::function<bool(const QMouseEvent&)> mouseDown_;
};

}  // namespace kit
