#include "kit/SegmentedControl.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <algorithm>

namespace kit {

namespace {

constexpr qreal kCornerRadius = 5;

// One segment, drawn as its part of a single rounded control: only the outer ends are
// rounded, and a divider separates it from the next segment.
class SegmentButton : public QToolButton {
  public:
    using QToolButton::QToolButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        const bool first = isFirst();
        const bool last = isLast();
        // The outline of the whole control, reaching past the sides that join a neighbour.
        const qreal reach = 2 * kCornerRadius;
        QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        outline.adjust(first ? 0 : -reach, 0, last ? 0 : reach, 0);
        QPainterPath shape;
        shape.addRoundedRect(outline, kCornerRadius, kCornerRadius);
        g.fillPath(shape, fill(group));
        g.setPen(palette().color(group, QPalette::Mid));
        g.drawPath(shape);
        if (!last) {
            const qreal x = width() - 0.5;
            g.drawLine(QPointF(x, 3), QPointF(x, height() - 3));
        }
        drawContent(g, group);
    }

  private:
    bool isFirst() const { return !neighbour(-1); }
    bool isLast() const { return !neighbour(1); }

    // The segment beside this one in the control, if any.
    bool neighbour(int step) const {
        const auto* layout = qobject_cast<QHBoxLayout*>(parentWidget()->layout());
        const int at = layout == nullptr ? -1 : layout->indexOf(this);
        QLayoutItem* item = at < 0 ? nullptr : layout->itemAt(at + step);
        return item != nullptr && qobject_cast<QToolButton*>(item->widget()) != nullptr;
    }

    QColor fill(QPalette::ColorGroup group) const {
        if (isChecked()) {
            return palette().color(group, QPalette::Highlight);
        }
        return palette().color(group, isDown() ? QPalette::Mid : QPalette::Button);
    }

    void drawContent(QPainter& g, QPalette::ColorGroup group) {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QColor ink =
            palette().color(group, isChecked() ? QPalette::HighlightedText : QPalette::ButtonText);
        option.palette.setColor(QPalette::ButtonText, ink);
        option.palette.setColor(QPalette::WindowText, ink);
        option.state &= ~(QStyle::State_Sunken | QStyle::State_On | QStyle::State_MouseOver);
        if (option.text.isEmpty()) {
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
        }
        option.rect = rect();
        style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &g, this);
    }
};

}  // namespace

SegmentedControl::SegmentedControl(QWidget* parent)
    : QWidget(parent), layout_(new QHBoxLayout(this)), group_(new QButtonGroup(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The segments stay together in the middle of a control wider than they are.
    layout_->addStretch();
    layout_->addStretch();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(group_, &QButtonGroup::idClicked, this, &SegmentedControl::segmentClicked);
    applyTrackingMode();
}

void SegmentedControl::setSegmentCount(int count) {
    count = std::max(0, count);
    while (segments_.size() > count) {
        QToolButton* button = segments_.takeLast().button;
        group_->removeButton(button);
        delete button;
    }
    while (segments_.size() < count) {
        const int segment = segments_.size();
        auto* button = new SegmentButton(this);
        button->setObjectName(QStringLiteral("segment%1").arg(segment));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        button->setCheckable(mode_ != TrackingMode::Momentary);
        group_->addButton(button, segment);
        layout_->insertWidget(layout_->count() - 1, button);
        segments_.append(Segment{button, 0, 0});
    }
    if (!isValid(lastSelected_)) {
        lastSelected_ = mode_ == TrackingMode::SelectAny ? firstSelectedSegment() : -1;
    }
}

int SegmentedControl::segmentCount() const {
    return static_cast<int>(segments_.size());
}

void SegmentedControl::setTrackingMode(TrackingMode mode) {
    mode_ = mode;
    applyTrackingMode();
}

SegmentedControl::TrackingMode SegmentedControl::trackingMode() const {
    return mode_;
}

void SegmentedControl::setSegmentLabel(int segment, const QString& label) {
    if (isValid(segment)) {
        segments_[segment].button->setText(label);
    }
}

QString SegmentedControl::segmentLabel(int segment) const {
    return isValid(segment) ? segments_[segment].button->text() : QString();
}

void SegmentedControl::setSegmentImage(int segment, const QIcon& image, const QSize& size) {
    if (!isValid(segment)) {
        return;
    }
    QToolButton* button = segments_[segment].button;
    button->setIcon(image);
    if (size.isValid()) {
        button->setIconSize(size);
    }
}

QIcon SegmentedControl::segmentImage(int segment) const {
    return isValid(segment) ? segments_[segment].button->icon() : QIcon();
}

void SegmentedControl::setSegmentTag(int segment, int tag) {
    if (isValid(segment)) {
        segments_[segment].tag = tag;
    }
}

int SegmentedControl::segmentTag(int segment) const {
    return isValid(segment) ? segments_[segment].tag : 0;
}

void SegmentedControl::setSegmentWidth(int segment, int width) {
    if (!isValid(segment)) {
        return;
    }
    Segment& entry = segments_[segment];
    entry.width = std::max(0, width);
    if (entry.width > 0) {
        entry.button->setFixedWidth(entry.width);
    } else {
        entry.button->setMinimumWidth(0);
        entry.button->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

int SegmentedControl::segmentWidth(int segment) const {
    return isValid(segment) ? segments_[segment].width : 0;
}

void SegmentedControl::setSegmentEnabled(int segment, bool enabled) {
    if (isValid(segment)) {
        segments_[segment].button->setEnabled(enabled);
    }
}

bool SegmentedControl::isSegmentEnabled(int segment) const {
    return isValid(segment) && segments_[segment].button->isEnabled();
}

int SegmentedControl::selectedSegment() const {
    switch (mode_) {
        case TrackingMode::Momentary:
            return clickedMomentary_;
        case TrackingMode::SelectAny:
            return lastSelected_;
        case TrackingMode::SelectOne:
            break;
    }
    return firstSelectedSegment();
}

void SegmentedControl::setSelectedSegment(int segment) {
    if (mode_ == TrackingMode::Momentary) {
        return;
    }
    if (!isValid(segment)) {
        clearSelection();
        return;
    }
    if (mode_ == TrackingMode::SelectOne) {
        segments_[segment].button->setChecked(true);
    } else {
        setSegmentSelected(segment, true);
    }
}

void SegmentedControl::setSegmentSelected(int segment, bool selected) {
    if (!isValid(segment) || mode_ == TrackingMode::Momentary) {
        return;
    }
    if (mode_ == TrackingMode::SelectOne) {
        if (selected) {
            segments_[segment].button->setChecked(true);
        } else if (isSegmentSelected(segment)) {
            clearSelection();
        }
        return;
    }
    segments_[segment].button->setChecked(selected);
    if (selected) {
        lastSelected_ = segment;
    } else if (lastSelected_ == segment) {
        lastSelected_ = firstSelectedSegment();
    }
}

bool SegmentedControl::isSegmentSelected(int segment) const {
    if (!isValid(segment)) {
        return false;
    }
    if (mode_ == TrackingMode::Momentary) {
        return segment == clickedMomentary_;
    }
    return segments_[segment].button->isChecked();
}

bool SegmentedControl::isValid(int segment) const {
    return segment >= 0 && segment < segments_.size();
}

void SegmentedControl::applyTrackingMode() {
    QVector<bool> wasSelected;
    for (const Segment& entry : segments_) {
        wasSelected.append(entry.button->isChecked());
    }
    const int keep = firstSelectedSegment();
    group_->setExclusive(false);
    for (int segment = 0; segment < segments_.size(); ++segment) {
        QToolButton* button = segments_[segment].button;
        button->setCheckable(mode_ != TrackingMode::Momentary);
        const bool restore = mode_ == TrackingMode::SelectAny   ? wasSelected[segment]
                             : mode_ == TrackingMode::SelectOne ? segment == keep
                                                                : false;
        button->setChecked(restore);
    }
    group_->setExclusive(mode_ == TrackingMode::SelectOne);
    lastSelected_ = mode_ == TrackingMode::SelectAny ? keep : -1;
}

void SegmentedControl::segmentClicked(int segment) {
    switch (mode_) {
        case TrackingMode::Momentary:
            clickedMomentary_ = segment;
            emit Action();
            clickedMomentary_ = -1;
            return;
        case TrackingMode::SelectAny:
            lastSelected_ = isSegmentSelected(segment) ? segment : firstSelectedSegment();
            break;
        case TrackingMode::SelectOne:
            break;
    }
    emit Action();
}

void SegmentedControl::clearSelection() {
    const bool exclusive = group_->exclusive();
    group_->setExclusive(false);
    for (const Segment& entry : segments_) {
        entry.button->setChecked(false);
    }
    group_->setExclusive(exclusive);
    lastSelected_ = -1;
}

int SegmentedControl::firstSelectedSegment() const {
    for (int segment = 0; segment < segments_.size(); ++segment) {
        if (segments_[segment].button->isChecked()) {
            return segment;
        }
    }
    return -1;
}

}  // namespace kit
