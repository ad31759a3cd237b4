#pragma once

#include "kit/SegmentedControl.h"

// The main toolbar's Add / Remove control: two momentary segments that add or remove a
// Smart Category or a My Models entry, by the sidebar list that is active.
class NSToolbarEditorSegment : public kit::SegmentedControl {
    Q_OBJECT

  public:
    explicit NSToolbarEditorSegment(QWidget* parent = nullptr);

    void Event_Action();
};

// The main toolbar's Categories / My Models switch.
class NSToolbarCategorySegment : public kit::SegmentedControl {
    Q_OBJECT

  public:
    explicit NSToolbarCategorySegment(QWidget* parent = nullptr);

    void Event_Action();
};
