#include <QLineEdit>
#include <QPushButton>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/PagePanel.h"
#include "kit/SegmentedControl.h"
#include "kit/WindowList.h"
#include "mainwindow/MainWindow.h"
#include "mymodelwindow/MyModelWindow.h"
#include "platform/SystemInfo.h"
#include "shell/AlertDialogs.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/SystemColors.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

constexpr int kSaveAnswer = 1;
constexpr int kDontSaveAnswer = 2;

// The editors' dictionary under the preferences' dictionary of that name; none without
// preferences.
plistDict* editorPreferences(const QString& dictionary) {
    if (!App().prefs) {
        return nullptr;
    }
    return App().prefs->root()->child(dictionary)->child(QStringLiteral("MyModels"));
}

}  // namespace

MyModelWindow::MyModelWindow(QWidget* parent) : InfoWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setMarkerColor(QColor::fromRgb(app::kMyModelWindowMarker));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    resizeContent(515, 600);
    setContentSizeLimits(QSize(515, 600), QSize(515, 600));
    buildForm();
    connect(&UpdateData, &kit::Timer::Action, this, &MyModelWindow::UpdateData_Action);
    connect(&CheckCloseEvent, &kit::Timer::Action, this, &MyModelWindow::CheckCloseEvent_Action);
    connect(&CloseWindow, &kit::Timer::Action, this, [this] { close(); });
    connect(this, &MyModelWindow::ContentsChangedEvent, this,
            &MyModelWindow::Event_ContentsChanged);
    connect(this, &kit::Window::Activate, this, &MyModelWindow::Event_Activate);
    connect(this, &kit::Window::Moved, this, &MyModelWindow::RefreshLabels);
    connect(this, &kit::Window::Close, this, &MyModelWindow::Event_Close);
    connect(this, &kit::Window::FrameSettled, this, &MyModelWindow::storePlace);
    onCancelClose([this] { return Event_CancelClose(); });
    AddMenuHandlers();
    Event_Open();
}

MyModelWindow* MyModelWindow::Find(const QString& entryUUID) {
    for (kit::Window* window : kit::WindowList::windows()) {
        auto* editor = qobject_cast<MyModelWindow*>(window);
        if (editor != nullptr && !entryUUID.isEmpty() &&
            editor->mmUUID.compare(entryUUID, Qt::CaseInsensitive) == 0) {
            return editor;
        }
        if (editor != nullptr && editor->mmUUID.isEmpty() &&
            editor->openUUID_.compare(entryUUID, Qt::CaseInsensitive) == 0) {
            return editor;
        }
    }
    return nullptr;
}

MyModelWindow* MyModelWindow::Open(qint64 entryIndex, const QString& entryUUID) {
    if (MyModelWindow* open = Find(entryUUID)) {
        if (open->isVisible()) {
            App().ShowCompositeWindow(open);
        }
        return open;
    }
    auto* editor = new MyModelWindow;
    editor->ModelIndex = entryIndex;
    editor->openUUID_ = entryUUID;
    editor->UpdateData.setMode(kit::Timer::Mode::Single);
    return editor;
}

MyModelWindow* MyModelWindow::New(bool hasModel, const QString& catalogUUID) {
    auto* editor = new MyModelWindow;
    editor->AddNewModel(hasModel, catalogUUID);
    return editor;
}

void MyModelWindow::Event_Open() {
    BuildToolbar();
    placeWindow();
    restoreTab();
    BuildConditionMenu();
    BuildPurchaseSourceMenu();
    MMWApperanceColor();
    setContentsChanged(false);  // filling the menus is no edit
}

// Below and right of the main window when it is open; the top edge first.
void MyModelWindow::placeWindow() {
    qint64 top = 200;
    qint64 left = 200;
    if (App().CheckIfMainWindowIsOpen()) {
        if (const MainWindow* main = MainWindow::ExistingInstance()) {
            top = main->contentTop() + 200;
            left = main->contentLeft() + 200;
        }
    }
    const qint64 placedTop =
        App().CheckWindowLocation(QStringLiteral("MyModels"), QStringLiteral("Top"), top);
    moveContentTo(contentLeft(), int(placedTop));
    const qint64 placedLeft =
        App().CheckWindowLocation(QStringLiteral("MyModels"), QStringLiteral("Left"), left);
    moveContentTo(int(placedLeft), int(placedTop));
}

void MyModelWindow::UpdateData_Action() {
    if (findEntryByUUID() == nullptr) {
        close();
        return;
    }
    LoadEntry();
}

void MyModelWindow::setContentsChanged(bool changed) {
    if (contentsChanged_ == changed) {
        return;
    }
    contentsChanged_ = changed;
    emit ContentsChangedEvent();
}

void MyModelWindow::Event_ContentsChanged() {
    if (contentsChanged_) {
        saveButton->setEnabled(true);
        revertButton->setEnabled(true);
    } else {
        revertButton->setEnabled(false);
        saveButton->setEnabled(false);
    }
}

void MyModelWindow::saveButton_Pressed() {
    if (SaveEntry()) {
        close();
    }
}

// A changed editor refuses every close, the quit's included, and asks first; the answer
// is this editor's own, applied once the sheet has ended.
bool MyModelWindow::Event_CancelClose() {
    if (!contentsChanged_) {
        return false;
    }
    App().MyModelCancelCloseAction = 0;
    AlertDialogs::AWMyModelSaveChanges(this);
    closeAnswer_ = App().MyModelCancelCloseAction;
    App().MyModelCancelCloseAction = 0;
    CheckCloseEvent.setMode(kit::Timer::Mode::Single);
    return true;
}

void MyModelWindow::CheckCloseEvent_Action() {
    const int answer = closeAnswer_;
    closeAnswer_ = 0;
    if (answer == kSaveAnswer) {
        if (SaveEntry()) {
            CloseWindow.setMode(kit::Timer::Mode::Single);
        }
    } else if (answer == kDontSaveAnswer) {
        setContentsChanged(false);
        CloseWindow.setMode(kit::Timer::Mode::Single);
    }
}

void MyModelWindow::Event_Close() {
    UpdateData.setMode(kit::Timer::Mode::Off);
    storePlace();
    App().MyModelCancelCloseAction = 0;
}

void MyModelWindow::storePlace() {
    if (plistDict* place = editorPreferences(QStringLiteral("WindowLocations"))) {
        place->SetInteger(QStringLiteral("Top"), contentTop());
        place->SetInteger(QStringLiteral("Left"), contentLeft());
    }
}

void MyModelWindow::Event_Activate() {
    RefreshLabels();
    MMWApperanceColor();
    CheckCloseEvent.setMode(kit::Timer::Mode::Single);
}

void MyModelWindow::restoreTab() {
    plistDict* tabs = editorPreferences(QStringLiteral("Categories"));
    const qint64 tab = tabs != nullptr ? tabs->GetInteger(QStringLiteral("Tab"), 0) : 0;
    const int page = tab >= 0 && tab < PagePanel1->count() ? int(tab) : 0;
    PagePanel1->setCurrentIndex(page);
    MacControl->setSelectedSegment(page);
}

void MyModelWindow::MacControl_Action() {
    const int segment = MacControl->selectedSegment();
    if (segment < 0) {
        return;
    }
    const QString title = MacControl->segmentLabel(segment);
    if (plistDict* tabs = editorPreferences(QStringLiteral("Categories"))) {
        tabs->SetInteger(QStringLiteral("Tab"), segment);
        tabs->SetString(QStringLiteral("LastTab"), title);
    }
    const QStringList pages{QStringLiteral("General"), QStringLiteral("Purchase"),
                            QStringLiteral("Network"), QStringLiteral("Tracking")};
    for (int page = 0; page < pages.size(); ++page) {
        if (title.compare(pages[page], Qt::CaseInsensitive) == 0) {
            PagePanel1->setCurrentIndex(page);
            return;
        }
    }
}

// A one-point line each side of the page tabs.
void MyModelWindow::paintDivider(QPainter& g) const {
    const QColor color =
        shell::isDarkAppearance() ? InfoWindowMethods::BorderDark : InfoWindowMethods::BorderLight;
    if (platform::SystemInfo::osVersionAtLeast(26)) {
        g.fillRect(QRect(0, 201, DividerWidth, 1), color);
        g.fillRect(QRect(DividerIndent, 201, DividerWidth, 1), color);
    } else {
        g.fillRect(QRect(0, 199, DividerWidth + 1, 1), color);
        g.fillRect(QRect(DividerIndent - 1, 199, DividerWidth + 4, 1), color);
    }
}
