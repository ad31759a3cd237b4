// The menu commands the model window answers and its enabling of them.
#include "app/Application.h"
#include "modelwindow/ModelWindow.h"
#include "modelwindow/PrintFromMainWindow.h"
#include "seams/Seams.h"
#include "shell/MenuBar.h"

namespace {

void enable(MenuBar& bar, const char* name, bool enabled = true) {
    if (MenuItem* item = bar.findItem(QLatin1String(name))) {
        item->setEnabled(enabled);
    }
}

}  // namespace

void ModelWindow::AddMenuHandlers() {
    menuHandlers_.addArray(QStringLiteral("ColorLabelMenu"),
                           [this](int position) { return _ColorLabelMenu_Action(position); });
    menuHandlers_.add(QStringLiteral("EditNextTab"), [this] { return _EditNextTab_Action(); });
    menuHandlers_.add(QStringLiteral("EditPreviousTab"),
                      [this] { return _EditPreviousTab_Action(); });
    menuHandlers_.add(QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
    menuHandlers_.add(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    menuHandlers_.add(QStringLiteral("AppleReportBugs"),
                      [this] { return _AppleReportBugs_Action(); });
    menuHandlers_.add(QStringLiteral("FileFind"), [this] { return _FileFind_Action(); });
    menuHandlers_.add(QStringLiteral("FileFindPrevious"),
                      [this] { return _FileFindPrevious_Action(); });
    menuHandlers_.add(QStringLiteral("FileFindNext"), [this] { return _FileFindNext_Action(); });
    menuHandlers_.add(QStringLiteral("FileNewMyModel"),
                      [this] { return _FileNewMyModel_Action(); });
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.add(QStringLiteral("EditUndo"), [this] { return _EditUndo_Action(); });
    menuHandlers_.add(QStringLiteral("EditRedo"), [this] { return _EditRedo_Action(); });
    menuHandlers_.onEnableMenuItems([this](MenuBar& bar) { Event_EnableMenuItems(bar); });
}

void ModelWindow::Event_EnableMenuItems(MenuBar& bar) {
    for (const char* name : {"FilePrint", "FileClose", "EditPreviousTab", "EditNextTab",
                             "EditSelectAll", "AppleReportBugs", "ColorLabel"}) {
        enable(bar, name);
    }
    enable(bar, "EditUndo", CommentsFieldUndo->CanUndo());
    enable(bar, "EditRedo", CommentsFieldUndo->CanRedo());
    enable(bar, "FileNewMyModel",
           !isSoftwareCategory(ModelCategory) && bool(seams::registry().NewMyModelWindow));
    for (MenuItem* label : bar.members(QStringLiteral("ColorLabelMenu"))) {
        label->setEnabled(true);
    }
}

// The toolbar's segments, set from the model's place, decide whether a step is made.
bool ModelWindow::_EditNextTab_Action() {
    if (MainToolbar->BtEditor->isSegmentEnabled(1)) {
        GoForward();
    }
    return false;
}

bool ModelWindow::_EditPreviousTab_Action() {
    if (MainToolbar->BtEditor->isSegmentEnabled(0)) {
        GoBack();
    }
    return false;
}

// Also while the notes are hidden behind another segment.
bool ModelWindow::_EditSelectAll_Action() {
    notes->selectAll();
    return false;
}

bool ModelWindow::_FilePrint_Action() {
    PrintFromMainWindow::Instance()->PrintModelWindow(ModelCategory, ModelIndex, this);
    return true;
}

bool ModelWindow::_AppleReportBugs_Action() {
    App().OpenCorrectionWindow(windowTitle());
    return true;
}

bool ModelWindow::_FileNewMyModel_Action() {
    seams::registry().NewMyModelWindow(true, recordText(QStringLiteral("UUID")));
    return true;
}
