#pragma once

#include <QTimer>
#include <QWidget>

namespace kit {

// An indeterminate spinner that turns while it is visible.
class ProgressWheel : public QWidget {
    Q_OBJECT

  public:
    explicit ProgressWheel(QWidget* parent = nullptr);

    bool isSpinning() const { return turn_.isActive(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    static constexpr int spokes = 12;
    QTimer turn_;
    int step_ = 0;
};

}  // namespace kit
