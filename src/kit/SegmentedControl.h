#pragma once

#include <QIcon>
#include <QSize>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

namespace kit {

// A row of buttons that act as one control. Each segment has a label or an image, a tag,
// a width and its own enabled state; how a click selects segments is the tracking mode.
// Every user click on a segment sends Action(); nothing that code does sends it.
class SegmentedControl : public QWidget {
    Q_OBJECT

  public:
    enum class TrackingMode {
        SelectOne = 0,  // the clicked segment stays selected, the others are deselected
        SelectAny = 1,  // a click toggles the clicked segment
        Momentary = 2,  // nothing stays selected; during Action() the clicked one counts
    };

    explicit SegmentedControl(QWidget* parent = nullptr);

    void setSegmentCount(int count);
    int segmentCount() const;

    void setTrackingMode(TrackingMode mode);
    TrackingMode trackingMode() const;

    void setSegmentLabel(int segment, const QString& label);
    QString segmentLabel(int segment) const;
    void setSegmentImage(int segment, const QIcon& image, const QSize& size = QSize());
    QIcon segmentImage(int segment) const;
    void setSegmentTag(int segment, int tag);
    int segmentTag(int segment) const;
    // A width of 0 lets the segment size itself to its content.
    void setSegmentWidth(int segment, int width);
    int segmentWidth(int segment) const;
    void setSegmentEnabled(int segment, bool enabled);
    bool isSegmentEnabled(int segment) const;

    // The selected segment, -1 for none. With SelectAny it is the segment selected last
    // that is still selected; with Momentary only the segment being clicked during Action().
    int selectedSegment() const;
    void setSelectedSegment(int segment);
    void setSegmentSelected(int segment, bool selected);
    bool isSegmentSelected(int segment) const;

  signals:
    void Action();

  private:
    struct Segment {
        QToolButton* button = nullptr;
        int tag = 0;
        int width = 0;
    };

    bool isValid(int segment) const;
    void applyTrackingMode();
    void segmentClicked(int segment);
    void clearSelection();
    int firstSelectedSegment() const;

    QHBoxLayout* layout_;
    QButtonGroup* group_;
    QVector<Segment> segments_;
    TrackingMode mode_ = TrackingMode::SelectOne;
    int lastSelected_ = -1;
    int clickedMomentary_ = -1;
};

}  // namespace kit
