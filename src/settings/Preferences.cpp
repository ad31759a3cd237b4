#include "settings/Preferences.h"

#include <QDir>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QUrl>

#include "app/Application.h"
#include "app/ErrorLog.h"
#include "kit/Fonts.h"
#include "mymodels/VXCloud.h"
#include "platform/CloudDrive.h"
#include "platform/DesktopServices.h"
#include "platform/SystemInfo.h"
#include "settings/PrefsToolbar.h"
#include "settings/SettingsTables.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/plist.h"

namespace {

constexpr int kCreatedHeight = 250;
constexpr int kPanelHeight = 423;
const QString kLastPreferenceTab = QStringLiteral("LastPreferenceTab");

struct PageLook {
    const char* title;
    const char* toolbarItem;
    int height;
};
constexpr PageLook kPages[] = {{"General", "general", 244},
                               {"Appearance", "appearance", 126},
                               {"Labels", "labels", 342},
                               {"iCloud", "icloud", 140}};
constexpr int kPageCount = int(std::size(kPages));

QPointer<Preferences>& openWindow() {
    static QPointer<Preferences> window;
    return window;
}

QLabel* makeCaption(QWidget* page, const QString& text, const QRect& frame) {
    auto* label = new QLabel(text, page);
    label->setFont(kit::pixelFont(13));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(frame);
    return label;
}

QLabel* makeNote(QWidget* page, const QString& text, const QRect& frame) {
    auto* label = new QLabel(text, page);
    label->setFont(kit::pixelFont(11));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(frame);
    return label;
}

QComboBox* makePopup(QWidget* page, const QStringList& rows, const QRect& frame) {
    auto* popup = new QComboBox(page);
    popup->setFont(kit::pixelFont(13));
    popup->addItems(rows);
    popup->setCurrentIndex(-1);  // no row until the stored setting chooses one
    popup->setGeometry(frame);
    return popup;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& text, const QRect& frame) {
    auto* box = new QCheckBox(text, parent);
    box->setFont(kit::pixelFont(13));
    box->setGeometry(frame);
    return box;
}

void makeSeparator(QWidget* page, const QRect& frame) {
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(frame);
}

}  // namespace

Preferences* Preferences::Instance() {
    if (!openWindow()) {
        openWindow() = new Preferences;
        openWindow()->Event_Open();
        openWindow()->show();
    }
    return openWindow();
}

Preferences* Preferences::ExistingInstance() {
    return openWindow();
}

Preferences::Preferences() {
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(QStringLiteral("General"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A dialog on the desktop: its shortcuts work without a menu band.
    setMenuBandShown(false);
    resizeContent(kWidth, kCreatedHeight);
    setContentSizeLimits(QSize(kWidth, kCreatedHeight), QSize(kWidth, kCreatedHeight));

    PagePanel1 = new kit::PagePanel(kPageCount, this);
    place(PagePanel1, QRect(0, 0, kWidth, kPanelHeight), kit::Lock::Left | kit::Lock::Top);
    createGeneralPage();
    createAppearancePage();
    createLabelsPage();
    createCloudPage();
    createHiddenControls();
    setCancelButton(PushButton4);

    connect(PagePanel1, &QStackedWidget::currentChanged, this, &Preferences::PagePanel1_Change);
    connect(ShowButton, &QPushButton::clicked, this, &Preferences::ShowButton_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &Preferences::PushButton4_Action);
    connect(this, &kit::Window::Close, this, &Preferences::Event_Close);
    AddMenuHandlers();
}

void Preferences::createGeneralPage() {
    QWidget* page = PagePanel1->page(0);
    makeCaption(page, QStringLiteral("Main Window:"), QRect(80, 14, 128, 20));
    showtimeline = makeCheckBox(page, QStringLiteral("Show Timeline"), QRect(212, 14, 121, 20));
    makeSeparator(page, QRect(20, 38, 420, 27));
    makeCaption(page, QStringLiteral("Units:"), QRect(80, 72, 128, 20));
    units =
        makePopup(page, {QStringLiteral("US"), QStringLiteral("Metric")}, QRect(212, 72, 90, 20));
    makeNote(page,
             QStringLiteral("Display Size always shows in US units with the exception of "
                            "Apple Watch"),
             QRect(212, 102, 228, 35));
    makeCaption(page, QStringLiteral("Currency:"), QRect(80, 146, 128, 20));
    QStringList currencies;
    for (const settings::CurrencyRow& row : settings::kCurrencyRows) {
        currencies << QString::fromLatin1(row.name);
    }
    currencymenu = makePopup(page, currencies, QRect(212, 146, 170, 20));
    makeSeparator(page, QRect(20, 173, 420, 27));
    makeCaption(page, QStringLiteral("Software Updates:"), QRect(80, 204, 128, 20));
    checkonstart =
        makeCheckBox(page, QStringLiteral("Check automatically"), QRect(212, 204, 234, 20));
}

void Preferences::createAppearancePage() {
    QWidget* page = PagePanel1->page(1);
    const QStringList sizes = {QStringLiteral("Small"), QStringLiteral("Large")};
    makeCaption(page, QStringLiteral("Appearance:"), QRect(80, 14, 128, 20));
    apperanceMenu =
        makePopup(page, {QStringLiteral("System"), QStringLiteral("Light"), QStringLiteral("Dark")},
                  QRect(212, 14, 100, 20));
    makeCaption(page, QStringLiteral("Icon Size:"), QRect(80, 45, 128, 20));
    modeliconsize = makePopup(page, sizes, QRect(212, 45, 100, 20));
    makeCaption(page, QStringLiteral("Text Size:"), QRect(80, 76, 128, 20));
    stext = makePopup(page, sizes, QRect(212, 76, 100, 20));
    setTabOrder(modeliconsize, stext);
    setTabOrder(stext, apperanceMenu);
}

void Preferences::createLabelsPage() {
    QWidget* page = PagePanel1->page(2);
    auto* caption = new QLabel(QStringLiteral("Use these label names:"), page);
    caption->setFont(kit::pixelFont(13));
    caption->setGeometry(139, 16, 194, 20);
    const QStringList names = {QStringLiteral("Red"),    QStringLiteral("Orange"),
                               QStringLiteral("Yellow"), QStringLiteral("Green"),
                               QStringLiteral("Blue"),   QStringLiteral("Purple")};
    for (int n = 0; n < kSwatchCount; ++n) {
        auto* swatch = new kit::Canvas(page);
        swatch->setGeometry(139, 51 + 47 * n, 32, 32);
        swatch->setFocusPolicy(Qt::NoFocus);
        connect(swatch, &kit::Canvas::Paint, this,
                [this, n](QPainter& g) { LabelCanvas_Paint(n, g); });
        LabelCanvas[n] = swatch;
        auto* field = new QLineEdit(names[n], page);
        field->setObjectName(QStringLiteral("labelfield%1").arg(n + 3));
        field->setFont(kit::pixelFont(13));
        field->setMaxLength(kLabelNameLimit);
        field->setGeometry(183, 56 + 47 * n, 150, 22);
        labelfield[n + 3] = field;
    }
    for (int n = 3; n + 1 < kLabelFieldCount; ++n) {
        setTabOrder(labelfield[n], labelfield[n + 1]);
    }
}

void Preferences::createCloudPage() {
    QWidget* page = PagePanel1->page(3);
    icloud = makeCheckBox(page, QStringLiteral("Store My Models in iCloud Drive"),
                          QRect(60, 14, 263, 20));
    ShowButton = new QPushButton(QStringLiteral("Show in Finder"), page);
    ShowButton->setFont(kit::pixelFont(13));
    ShowButton->setToolTip(QStringLiteral("Shows the app iCloud directory"));
    ShowButton->setGeometry(310, 14, 120, 20);
    ShowButton->setEnabled(false);
    makeNote(page,
             QStringLiteral("Store your My Models in iCloud Drive to access them on your other "
                            "Mac computers. If there are existing models in iCloud, Vellotrix "
                            "will display those models otherwise it will upload the ones from "
                            "this Mac. Vellotrix will periodically create a local backup of the "
                            "entries added in iCloud."),
             QRect(60, 46, 370, 75));
    cloudUnavailableNote =
        makeNote(page,
                 QStringLiteral("iCloud Drive is not available: the folder that stands for it, "
                                "\u201C%1\u201D, does not exist.")
                     .arg(QDir::toNativeSeparators(platform::FolderCloudDrive::rootFolder())),
                 QRect(60, 124, 370, 36));
}

// Controls the user never sees: the cancel button that Escape presses, the fields that
// carry the Color Label menu's first three items, and a setting passed through unchanged.
void Preferences::createHiddenControls() {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    PushButton4 = new QPushButton(QStringLiteral("Close"), this);
    PushButton4->setFocusPolicy(Qt::NoFocus);
    place(PushButton4, QRect(54, 488, 69, 20), topLeft);
    const QString texts[] = {QStringLiteral("New Label"), QStringLiteral("None"),
                             QStringLiteral("-")};
    const int lefts[] = {113, 206, 302};
    for (int n = 0; n < 3; ++n) {
        auto* field = new QLineEdit(texts[n], this);
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setFont(kit::pixelFont(12));
        place(field, QRect(lefts[n], 550, 80, 22), topLeft);
        labelfield[n] = field;
    }
    resume = makeCheckBox(this, QStringLiteral("Restore info windows when re-opening"),
                          QRect(0, 0, 0, 0));
    place(resume, QRect(32, -53, 270, 20), topLeft);
    resume->setVisible(false);
}

void Preferences::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.add(QStringLiteral("EditSelectAll"), [this] { return _EditSelectAll_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& bar) {
        for (const char* name : {"FileClose", "EditSelectAll"}) {
            if (MenuItem* item = bar.findItem(QString::fromLatin1(name))) {
                item->setEnabled(true);
            }
        }
    });
}

void Preferences::Event_Open() {
    AddToolBarButtons();
    GetSettings();
    qint64 page = App().PreferencesGetInteger(kLastPreferenceTab, 0);
    if (page < 0 || page >= kPageCount) {
        page = 0;  // a page that does not exist opens General
    }
    if (PagePanel1->currentIndex() == int(page)) {
        PagePanel1_Change(int(page));
    } else {
        PagePanel1->setCurrentIndex(int(page));
    }
    centerOnPrimaryScreen();
}

void Preferences::PagePanel1_Change(int page) {
    if (page >= 0 && page < kPageCount) {
        const PageLook& look = kPages[page];
        setWindowTitle(QString::fromLatin1(look.title));
        if (MainToolbar != nullptr) {
            MainToolbar->setSelectedItemIdentifier(QString::fromLatin1(look.toolbarItem));
        }
        if (page == 3) {
            const bool option = platform::SystemInfo::optionKeyDown();
            ShowButton->setEnabled(option);
            ShowButton->setVisible(option);
        }
        const int reasonHeight = page == 3 && !cloudUnavailableNote->isHidden() ? 40 : 0;
        const QSize size(kWidth, look.height + reasonHeight);
        setContentSizeLimits(size, size);
        resizeContent(size.width(), size.height());
    }
    App().PreferencesSetInteger(kLastPreferenceTab, page);
}

void Preferences::LabelCanvas_Paint(int index, QPainter& g) {
    const int label = index >= 0 && index < kSwatchCount ? index + 3 : 0;
    const QRectF oval(0.5, 0.5, LabelCanvas[0]->width() - 1.0, LabelCanvas[0]->height() - 1.0);
    g.setPen(Qt::NoPen);
    g.setBrush(InterfaceMethods::ApplyMWLabels(label, QStringLiteral("Fill")));
    g.drawEllipse(oval);
    g.setBrush(Qt::NoBrush);
    g.setPen(InterfaceMethods::ApplyMWLabels(label, QStringLiteral("Border")));
    g.drawEllipse(oval);
}

// Nothing is opened when iCloud Drive has no folder for the program.
void Preferences::ShowButton_Pressed() {
    if (!VXCloud::iCloudAvailable()) {
        return;
    }
    if (const std::optional<QString> folder = VXCloud::ICloudFolder(QString())) {
        platform::DesktopServices::openUrl(QUrl::fromLocalFile(*folder));
    }
}

void Preferences::PushButton4_Action() {
    close();
}

// An error ends the writing at its step; the window closes all the same.
void Preferences::Event_Close() {
    openWindow() = nullptr;  // a request from now on makes a new window
    if (const std::optional<QString> error = app::runGuarded([this] { WriteSettings(); })) {
        app::logError(*error);
    }
}

bool Preferences::_FileClose_Action() {
    close();
    return false;
}

bool Preferences::_EditSelectAll_Action() {
    for (int n = 3; n < kLabelFieldCount; ++n) {
        labelfield[n]->selectAll();
    }
    return false;
}
