// The comparison window's controls, its single instance, placement and closing.
#include <QFont>
#include <QShortcut>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "compare/Compare.h"
#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "store/RememberedState.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

const QString kWindowKey = QStringLiteral("Compare");

QPointer<Compare>& openWindow() {
    static QPointer<Compare> window;
    return window;
}

}  // namespace

Compare* Compare::Instance() {
    if (!openWindow()) {
        openWindow() = new Compare;
        openWindow()->Event_Open();
        openWindow()->show();
    }
    return openWindow();
}

Compare* Compare::ExistingInstance() {
    return openWindow();
}

Compare::Compare() : menuHandlers_(this) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint);
    resizeContent(600, 400);
    setContentSizeLimits({300, 300}, {kMaximumWidth, kMaximumHeight});
    setWindowTitle(QStringLiteral("Compare "));
    setMarkerColor(QColor(app::kCompareMarker));

    ModelView = new VXModelViewer(this);
    ModelView->setEnabled(false);
    ModelView->MVSearchPosition = 0;
    place(ModelView, {0, 0, 600, 400},
          kit::Locks(kit::Lock::Left) | kit::Lock::Top | kit::Lock::Right | kit::Lock::Bottom);

    // Never seen: it only gives the Escape key its action.
    PushButton1 = new QPushButton(QStringLiteral("Escape"), this);
    QFont font;
    font.setPixelSize(13);
    PushButton1->setFont(font);
    PushButton1->setAutoDefault(false);
    place(PushButton1, {0, -56, 80, 20}, kit::Locks(kit::Lock::Left) | kit::Lock::Top);
    PushButton1->hide();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, PushButton1, &QPushButton::click);

    connect(this, &kit::Window::Activate, this, &Compare::Event_Activate);
    connect(this, &kit::Window::Deactivate, this, &Compare::Event_Deactivate);
    connect(this, &kit::Window::Close, this, &Compare::Event_Close);
    connect(this, &kit::Window::FrameSettled, this, &Compare::storePlace);
    connect(ModelView, &kit::HTMLView::DocumentComplete, this,
            &Compare::ModelView_DocumentComplete);
    ModelView->onCancelLoad([this](const QUrl& url) { return ModelView_CancelLoad(url); });
    connect(PushButton1, &QPushButton::clicked, this, &Compare::PushButton1_Action);
    AddMenuHandlers();
}

void Compare::Event_Open() {
    BuildToolbar();
    App().PlaceBesideMainWindow(kWindowKey, *this);
    // It opens where a model window opens first: it steps aside rather than hide one.
    cascadeFrom([](const kit::Window& other) {
        return app::isWindowOfKind(&other, app::kModelWindowMarker);
    });
    App().DisableTabs(this);
    const qint64 height =
        App().CheckWindowDimensions(kWindowKey, QStringLiteral("Height"), 500, kMaximumHeight);
    const qint64 width =
        App().CheckWindowDimensions(kWindowKey, QStringLiteral("Width"), 850, kMaximumWidth);
    resizeContent(static_cast<int>(width), static_cast<int>(height));
}

void Compare::BuildToolbar() {
    App().SearchReferringCompareWindow = this;
    MainToolbar = new NSToolbarCC;
    setToolbar(MainToolbar);
    connect(ModelView, &VXModelViewer::SearchResult, MainToolbar->SearchField,
            [field = MainToolbar->SearchField](bool found) { field->setNotFound(!found); });
}

void Compare::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.add(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    menuHandlers_.add(QStringLiteral("FileFind"), [this] { return _FileFind_Action(); });
    menuHandlers_.add(QStringLiteral("FileFindNext"), [this] { return _FileFindNext_Action(); });
    menuHandlers_.add(QStringLiteral("FileFindPrevious"),
                      [this] { return _FileFindPrevious_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& bar) {
        for (const char* name : {"FileClose", "FilePrint"}) {
            if (MenuItem* item = bar.findItem(QString::fromLatin1(name))) {
                item->setEnabled(true);
            }
        }
    });
}

void Compare::Event_Activate() {
    MainToolbar->SearchField->setRecentSearches(InfoWindowMethods::SearchRecentStrings);
}

void Compare::Event_Deactivate() {
    InfoWindowMethods::SearchRecentStrings = MainToolbar->SearchField->recentSearches();
}

// A closed window is no longer the instance, even before it is gone.
void Compare::Event_Close() {
    if (openWindow() == this) {
        openWindow() = nullptr;
    }
    InfoWindowMethods::SearchRecentStrings = MainToolbar->SearchField->recentSearches();
    storePlace();
}

void Compare::storePlace() {
    if (!App().prefs) {
        return;
    }
    plistDict* place =
        App().prefs->root()->child(QStringLiteral("WindowLocations"))->child(kWindowKey);
    const QRect content = contentGeometry();
    place->SetInteger(QStringLiteral("Top"), content.top());
    place->SetInteger(QStringLiteral("Left"), content.left());
    place->SetInteger(QStringLiteral("Width"), content.width());
    place->SetInteger(QStringLiteral("Height"), content.height());
}

bool Compare::_FileClose_Action() {
    close();
    return true;
}
