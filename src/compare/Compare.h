#pragma once

#include <QPushButton>
#include <QUrl>

#include "compare/NSToolbarCC.h"
#include "kit/Window.h"
#include "modelwindow/VXModelViewer.h"
#include "shell/MenuHandlers.h"

// The comparison window: the side-by-side page of the models in the preference
// "Comparison", under a toolbar with the All / Only differences switch and the in-page
// search. There is at most one.
class Compare : public kit::Window {
    Q_OBJECT

  public:
    static constexpr int kMaximumWidth = 1920;
    static constexpr int kMaximumHeight = 1080;

    // The open comparison window, or a new one, opened and shown.
    static Compare* Instance();
    // The open comparison window; nullptr when there is none.
    static Compare* ExistingInstance();

    // Opening, placement and closing.
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void Event_Deactivate();
    void AddMenuHandlers();
    void BuildToolbar();

    // Loads the page the comparison builder left in the handover file; without one the
    // window keeps its page.
    void LoadComparison();

    // The page view: navigation, finished loads, find and printing.
    bool ModelView_CancelLoad(const QUrl& url);
    void ModelView_DocumentComplete();
    void PushButton1_Action();
    bool _FileClose_Action();
    bool _FilePrint_Action();
    bool _FileFind_Action();
    bool _FileFindNext_Action();
    bool _FileFindPrevious_Action();
    void PrintCompare();

    // The number of models the loaded page shows.
    int ShownModels = 0;
    int MVScrollPosition = 0;
    NSToolbarCC* MainToolbar = nullptr;

    // Controls, in creation order.
    VXModelViewer* ModelView = nullptr;
    QPushButton* PushButton1 = nullptr;

  private:
    Compare();
    void storePlace();
    // A newly opened window, or one given other models, widens to show the page's words whole.
    void widenForWholeWords();

    QStringList comparedNames_;
    bool widenPending_ = false;

    MenuHandlers menuHandlers_;
};
