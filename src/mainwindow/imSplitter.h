#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "kit/Canvas.h"

enum class imSplitterIs { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

// A thin bar between two groups of controls of its window. Moving it resizes the controls
// registered before it and moves (and resizes) those registered after it, along the one
// axis its shape chooses when it opens. It keeps a minimum area on each side and can dock
// against either end.
class imSplitter : public kit::Canvas {
    Q_OBJECT

  public:
    explicit imSplitter(QWidget* parent = nullptr);

    // Chooses the orientation from the bar's shape, then raises Open.
    void Event_Open();

    void AddControl(QWidget* control, bool before);
    void AddControlNoResize(QWidget* control, bool before);
    void MoveSplitter(qint64 dx, qint64 dy);
    void Dock(bool before);

    QColor BackColor() const { return mBackColor; }
    void setBackColor(const QColor& color) { mBackColor = color; }
    bool IsDocked() const { return mIsDocked; }
    imSplitterIs IsDockedPosition() const { return mIsDockedPosition; }
    bool isHorizontalSplitter() const { return IsHorizontalSplitter; }

    qint64 DockBeforeSize = 40;
    qint64 DockAfterSize = 40;
    qint64 DoubleClickAction = 0;
    qint64 MinBeforeArea = 0;
    qint64 MinAfterArea = 0;
    bool HasBackColor = false;

  signals:
    void Docked(bool before);
    void Undocked(bool before);
    void SplitterMoved(qint64 left, qint64 top);
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void DoubleClick(int x, int y);
    void Open();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    using ControlList = std::vector<QPointer<QWidget>>;

    void paintBar(QPainter& g);
    void recordPointer();
    // Where the bar stands along its axis, and the length of that axis, in the window's
    // content area.
    qint64 contentPosition() const;
    qint64 contentExtent() const;
    static void moveBy(QWidget* control, qint64 dx, qint64 dy);
    static void resizeBy(QWidget* control, qint64 dw, qint64 dh);
    void AdjustControlsBefore(qint64 dx, qint64 dy);
    void AdjustControlsAfter(qint64 dx, qint64 dy);
    void AdjustControlsAfterNoResize(qint64 dx, qint64 dy);
    void AdjustControlsBeforeNoResize(qint64 dx, qint64 dy);

    qint64 lastX = 0;
    qint64 lastY = 0;
    ControlList CtrlArrayBefore;
    ControlList CtrlArrayAfter;
    bool mIsDocked = false;
    QColor mBackColor = QColor(192, 192, 192);
    bool IsHorizontalSplitter = false;
    ControlList CtrlArrayAfterNoResize;
    ControlList CtrlArrayBeforeNoResize;
    imSplitterIs mIsDockedPosition = imSplitterIs::DockedBefore;
    QPoint pointer_;
    bool gesture_ = false;
};
