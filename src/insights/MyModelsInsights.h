#pragma once

#include <QPointer>
#include <QScrollArea>

#include "insights/InsightsContentContainer.h"
#include "kit/Window.h"
#include "shell/MenuHandlers.h"

// The Summary window: the My Models collection as five chart cards in a vertical scroll
// view. The program keeps at most one; it reloads the cards whenever it becomes the
// active window and remembers its place and height.
class MyModelsInsights : public kit::Window {
    Q_OBJECT

  public:
    // The open Summary window, or a new, shown one.
    static MyModelsInsights* Instance();
    // What File > Summary and the toolbar's Summary button do: the one Summary window,
    // opened when none is, brought to the front.
    static void Show();
    // The open Summary window, or none; never creates one.
    static MyModelsInsights* ExistingInstance();

    ~MyModelsInsights() override;

    QScrollArea* mScrollView = nullptr;
    InsightsContentContainer* mContentContainer = nullptr;

  private:
    MyModelsInsights();

    void Event_Open();
    void applyStoredHeight();
    void placeOnScreen();
    void embedContent();
    void Event_Activate();
    void Event_Close();
    void storePlace();
    void AddMenuHandlers();
    void Event_EnableMenuItems(MenuBar& bar);
    bool _FileClose_Action();

    MenuHandlers menuHandlers_{this};
    static QPointer<MyModelsInsights> instance_;
};
