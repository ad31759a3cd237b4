// Opening, placement, activation and closing of the model window.
#include <QMouseEvent>

#include "app/Application.h"
#include "app/ModelHandOver.h"
#include "app/WindowKinds.h"
#include "app/macOSTabbing.h"
#include "kit/WindowList.h"
#include "modelwindow/ModelWindow.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/SystemColors.h"
#include "store/AppServices.h"
#include "store/RememberedState.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

const QString kWindowKey = QStringLiteral("InfoWindow");

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

ModelWindow* ModelWindow::Create() {
    if (catalogRecord(InfoWindowMethods::IWLastModelCategory,
                      InfoWindowMethods::IWLastModelIndex) == nullptr) {
        return nullptr;
    }
    auto* window = new ModelWindow;
    window->Event_Open();
    return window;
}

ModelWindow::~ModelWindow() = default;

plistDict* ModelWindow::catalogRecord(const QString& category, qint64 index) {
    plist* catalog = appServices().database;
    if (catalog == nullptr || category.isEmpty() || !catalog->root()->Exists(category) ||
        catalog->root()->GetType(category) != QLatin1String("array") || index < 0) {
        return nullptr;
    }
    return catalog->root()->child(category)->index(index);
}

void ModelWindow::connectHandlers() {
    connect(this, &kit::Window::Activate, this, &ModelWindow::Event_Activate);
    connect(this, &kit::Window::Deactivate, this, &ModelWindow::Event_Deactivate);
    connect(this, &kit::Window::Close, this, &ModelWindow::Event_Close);
    connect(this, &kit::Window::FrameSettled, this, &ModelWindow::storeFrame);
    connect(ModelHeroImageCanvas, &kit::Canvas::Paint, this,
            &ModelWindow::ModelHeroImageCanvas_Paint);
    connect(icon, &kit::Canvas::Paint, this, &ModelWindow::icon_Paint);
    icon->installEventFilter(this);
    modelName->installEventFilter(this);
    TextureCanvas_Open();
    connect(ModelView, &kit::HTMLView::DocumentComplete, this,
            &ModelWindow::ModelView_DocumentComplete);
    ModelView->onCancelLoad([this](const QUrl& url) { return ModelView_CancelLoad(url); });
    connect(PushButton1, &QPushButton::clicked, this, &ModelWindow::PushButton1_Action);
    connect(ModelSelectionControl, &kit::SegmentedControl::Action, this,
            [this] { ModelSelectionControl_Pressed(ModelSelectionControl->selectedSegment()); });
    connect(ColorLabelCanvas, &kit::Canvas::Paint, this, &ModelWindow::ColorLabelCanvas_Paint);
    notes->Undoer = [this] { return CommentsFieldUndo.get(); };
    NotesStoreTimer = new kit::Timer(1000, kit::Timer::Mode::Off, this);
    connect(NotesStoreTimer, &kit::Timer::Action, this, &ModelWindow::NotesStoreTimer_Action);
    connect(notes, &QPlainTextEdit::textChanged, this, &ModelWindow::notes_TextChange);
    connect(rlist, &kit::ListBox::Change, this, &ModelWindow::rlist_Change);
    rlist->onMouseDown([this](const QMouseEvent& event) { return rlist_MouseDown(event); });
    connect(AddRemoveButtons1, &kit::SegmentedControl::Action, this,
            [this] { AddRemoveButtons1_Pressed(AddRemoveButtons1->selectedSegment()); });
    AddMenuHandlers();
}

void ModelWindow::Event_Open() {
    QPointer<ModelWindow> self(this);
    macOSTabbing::addNewWindowForTabEvent(this, [self](kit::Window* sender) {
        if (self) {
            self->handleNewWindowForTab(sender);
        }
    });
    ModelIndex = InfoWindowMethods::IWLastModelIndex;
    ModelCategory = InfoWindowMethods::IWLastModelCategory;
    CommentsFieldUndo = std::make_unique<UndoEngine>(0);
    App().SearchReferringModelWindow = this;
    MainToolbar = new NSToolbarMW;
    setToolbar(MainToolbar);
    connect(ModelView, &VXModelViewer::SearchResult, MainToolbar->SearchField,
            [field = MainToolbar->SearchField](bool found) { field->setNotFound(!found); });
    App().PlaceBesideMainWindow(kWindowKey, *this);
    cascadeFrom([](const kit::Window& other) {
        return app::isWindowOfKind(&other, app::kModelWindowMarker);
    });
    const qint64 height =
        App().CheckWindowDimensions(kWindowKey, QStringLiteral("Height"), 580, kMaximumHeight);
    resizeContent(kWidth, static_cast<int>(height));
    MWAppearanceColor();
    LoadModel();
    LoadNotes(QStringLiteral("Load"));
    LoadLinks();
}

void ModelWindow::handleNewWindowForTab(kit::Window* sender) {
    ModelWindow* created = Create();
    for (kit::Window* window : kit::WindowList::windows()) {
        if (auto* modelWindow = qobject_cast<ModelWindow*>(window);
            modelWindow != nullptr && app::isWindowOfKind(window, app::kModelWindowMarker)) {
            modelWindow->ChangeViews(modelWindow->LastView);
        }
    }
    if (created != nullptr) {
        macOSTabbing::addTabbedWindow(sender, created, macOSTabbing::NSWindowAbove);
    }
}

void ModelWindow::MWAppearanceColor() {
    notespanel->AppearanceMode();
    const bool dark = shell::isDarkAppearance();
    const QColor captions = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    setTextColor(comments, captions);
    setTextColor(links, captions);
    QPalette palette = notesdivider->palette();
    palette.setColor(QPalette::Window,
                     dark ? InfoWindowMethods::BorderDark : InfoWindowMethods::BorderLight);
    notesdivider->setPalette(palette);
}

// A label or links changed elsewhere show when the window comes to the front.
void ModelWindow::Event_Activate() {
    MainToolbar->SearchField->setRecentSearches(InfoWindowMethods::SearchRecentStrings);
    RefreshLabels();
    LoadLinks();
}

void ModelWindow::Event_Deactivate() {
    InfoWindowMethods::SearchRecentStrings = MainToolbar->SearchField->recentSearches();
}

void ModelWindow::Event_Close() {
    InfoWindowMethods::SearchRecentStrings = MainToolbar->SearchField->recentSearches();
    MoviePlayer1->stop();
    LoadNotes(QStringLiteral("Save"));
    storeFrame();
}

// Every model window stores its frame when it settles and when it closes; the last one
// wins.
void ModelWindow::storeFrame() {
    if (!App().prefs) {
        return;
    }
    plistDict* frame =
        App().prefs->root()->child(QStringLiteral("WindowLocations"))->child(kWindowKey);
    const QRect content = contentGeometry();
    frame->SetInteger(QStringLiteral("Top"), content.top());
    frame->SetInteger(QStringLiteral("Left"), content.left());
    frame->SetInteger(QStringLiteral("Width"), content.width());
    frame->SetInteger(QStringLiteral("Height"), content.height());
}

bool ModelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == icon) {
        switch (event->type()) {
            case QEvent::Enter:
                icon_MouseEnter();
                break;
            case QEvent::Leave:
                icon_MouseExit();
                break;
            case QEvent::MouseButtonPress:
                return icon_MouseDown(static_cast<QMouseEvent*>(event)->modifiers());
            case QEvent::MouseButtonRelease:
                icon_MouseUp();
                break;
            default:
                break;
        }
    } else if (watched == modelName && event->type() == QEvent::MouseButtonPress) {
        return modelName_MouseDown(static_cast<QMouseEvent&>(*event));
    }
    return InfoWindow::eventFilter(watched, event);
}
