#include "insights/MyModelsInsights.h"

#include <QScrollBar>
#include <algorithm>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "platform/Screens.h"
#include "shell/MenuBar.h"
#include "store/plist.h"

QPointer<MyModelsInsights> MyModelsInsights::instance_;

namespace {

const QString kWindowKey = QStringLiteral("MyModelsInsights");
constexpr int kWidth = 592;
constexpr int kDefaultHeight = 592;
constexpr int kMinimumHeight = 250;
constexpr int kMaximumHeight = 761;

plistDict* storedPlace() {
    return App().prefs->root()->child(QStringLiteral("WindowLocations"))->child(kWindowKey);
}

// Stores a whole number, replacing a value of another type that could not be read back.
void storeInteger(plistDict* node, const QString& key, qint64 value) {
    if (node->Exists(key) && node->GetType(key) != QLatin1String("integer")) {
        node->Remove(key);
    }
    node->SetInteger(key, value);
}

}  // namespace

MyModelsInsights* MyModelsInsights::Instance() {
    if (instance_.isNull()) {
        instance_ = new MyModelsInsights;
        instance_->Event_Open();
        instance_->show();
    }
    return instance_;
}

void MyModelsInsights::Show() {
    app::bringForward(Instance());
}

MyModelsInsights* MyModelsInsights::ExistingInstance() {
    return instance_;
}

MyModelsInsights::MyModelsInsights() {
    setWindowTitle(QStringLiteral("Summary"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setContentSizeLimits(QSize(kWidth, kMinimumHeight), QSize(kWidth, kMaximumHeight));
    resizeContent(kWidth, kDefaultHeight);
    AddMenuHandlers();
    connect(this, &kit::Window::Activate, this, &MyModelsInsights::Event_Activate);
    connect(this, &kit::Window::Close, this, &MyModelsInsights::Event_Close);
    connect(this, &kit::Window::FrameSettled, this, &MyModelsInsights::storePlace);
}

MyModelsInsights::~MyModelsInsights() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void MyModelsInsights::Event_Open() {
    applyStoredHeight();
    placeOnScreen();
    embedContent();
}

void MyModelsInsights::applyStoredHeight() {
    const qint64 stored = storedPlace()->GetInteger(QStringLiteral("Height"), kDefaultHeight);
    resizeContent(kWidth, int(std::max<qint64>(stored, kMinimumHeight)));
}

// The remembered place, or centred on the main screen the first time.
void MyModelsInsights::placeOnScreen() {
    const QSize shown = contentSize();
    qint64 defaultTop = 0;
    qint64 defaultLeft = 0;
    if (const std::vector<platform::Screen> screens = platform::Screens::attached();
        !screens.empty()) {
        const QRect& main = screens.front().geometry;
        defaultTop = main.top() + (main.height() - shown.height()) / 2;
        defaultLeft = main.left() + (main.width() - shown.width()) / 2;
    }
    // Each edge not stored yet starts from its own default, so the first opening is centred.
    plistDict* stored = storedPlace();
    if (!stored->Exists(QStringLiteral("Top"))) {
        stored->SetInteger(QStringLiteral("Top"), defaultTop);
    }
    if (!stored->Exists(QStringLiteral("Left"))) {
        stored->SetInteger(QStringLiteral("Left"), defaultLeft);
    }
    const qint64 top = App().CheckWindowLocation(kWindowKey, QStringLiteral("Top"), defaultTop);
    const qint64 left = App().CheckWindowLocation(kWindowKey, QStringLiteral("Left"), defaultLeft);
    moveContentTo(int(left), int(top));
}

// The cards in a vertical scroll view that fills the window, scrolled to the top.
void MyModelsInsights::embedContent() {
    mScrollView = new QScrollArea(this);
    mScrollView->setFrameShape(QFrame::NoFrame);
    mScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollView->viewport()->setAutoFillBackground(false);
    mScrollView->setFocusPolicy(Qt::NoFocus);
    place(mScrollView, QRect(QPoint(0, 0), contentSize()), kit::LockAll);

    mContentContainer = new InsightsContentContainer;
    mContentContainer->Event_Open();
    mScrollView->setWidget(mContentContainer);
    mScrollView->verticalScrollBar()->setValue(0);
}

void MyModelsInsights::Event_Activate() {
    if (mContentContainer != nullptr) {
        mContentContainer->LoadCards();
    }
}

void MyModelsInsights::Event_Close() {
    storePlace();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void MyModelsInsights::storePlace() {
    plistDict* stored = storedPlace();
    storeInteger(stored, QStringLiteral("Top"), contentTop());
    storeInteger(stored, QStringLiteral("Left"), contentLeft());
    storeInteger(stored, QStringLiteral("Height"), contentSize().height());
}

void MyModelsInsights::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.onEnableMenuItems([this](MenuBar& bar) { Event_EnableMenuItems(bar); });
}

void MyModelsInsights::Event_EnableMenuItems(MenuBar& bar) {
    if (MenuItem* item = bar.findItem(QStringLiteral("FileClose"))) {
        item->setEnabled(true);
    }
}

bool MyModelsInsights::_FileClose_Action() {
    close();
    return true;
}
