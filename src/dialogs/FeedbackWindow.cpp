#include "dialogs/FeedbackWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

#include "BuildSettings.h"
#include "app/Application.h"
#include "app/WindowKinds.h"
#include "dialogs/CatalogModelNames.h"
#include "dialogs/FeedbackMail.h"
#include "kit/Fonts.h"
#include "kit/Prompts.h"
#include "platform/DesktopServices.h"
#include "shell/MenuBar.h"
#include "shell/MenuItem.h"
#include "store/CatalogCategories.h"
#include "store/plist.h"

namespace {

constexpr int kWidth = 390;
constexpr int kHeight = 392;
const QString kWindowKey = QStringLiteral("Feedback");

QPointer<FeedbackWindow>& openWindow() {
    static QPointer<FeedbackWindow> window;
    return window;
}

QLabel* makeCaption(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(kit::pixelFont(13, true));
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(kit::pixelFont(13));
    return button;
}

void reportMailClientMissing(QWidget* window) {
    kit::Alert box;
    box.icon = kit::AlertIcon::Caution;
    box.message = QStringLiteral("Your mail program could not be opened.");
    box.explanation = QStringLiteral(
                          "Your feedback has been copied to the clipboard. Paste it into a "
                          "message to %1.")
                          .arg(QString::fromUtf8(build_settings::kFeedbackAddress));
    box.sheetWindow = window;
    kit::Prompts::current().alert(box);
}

}  // namespace

FeedbackWindow* FeedbackWindow::Instance() {
    if (!openWindow()) {
        openWindow() = new FeedbackWindow;
        openWindow()->Event_Open();
    }
    return openWindow();
}

FeedbackWindow* FeedbackWindow::ExistingInstance() {
    return openWindow();
}

FeedbackWindow::FeedbackWindow() {
    setWindowTitle(QStringLiteral("Feedback"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // A dialog on the desktop: its shortcuts work without a menu band.
    setMenuBandShown(false);
    resizeContent(kWidth, kHeight);
    setContentSizeLimits(QSize(kWidth, kHeight), QSize(kWidth, kHeight));
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    const auto put = [this, topLeft](QWidget* control, const QRect& frame) {
        place(control, frame, topLeft);
    };

    StaticText3[2] = makeCaption(this, QStringLiteral("Feedback Type:"));
    put(StaticText3[2], QRect(20, 15, 105, 20));
    typem = new QComboBox(this);
    typem->setFont(kit::pixelFont(13));
    put(typem, QRect(131, 16, 239, 20));
    StaticText1 =
        makeCaption(this, QStringLiteral("Which model are you providing feedback about?"));
    put(StaticText1, QRect(20, 51, 350, 20));
    EditField1 = new AutoComplete(this);
    EditField1->setMaxLength(200);
    put(EditField1, QRect(20, 77, 350, 22));
    StaticText3[1] = makeCaption(this, QStringLiteral("Comments:"));
    put(StaticText3[1], QRect(20, 114, 101, 20));
    info = new QPlainTextEdit(this);
    info->setFont(kit::pixelFont(13));
    info->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    info->setTabChangesFocus(true);
    put(info, QRect(20, 140, 350, 194));
    PushButton1 = makeButton(this, QStringLiteral("Cancel"));
    put(PushButton1, QRect(-21, -62, 80, 20));
    fwdbutton = makeButton(this, QStringLiteral("Preview Feedback"));
    put(fwdbutton, QRect(230, 350, 140, 22));
    setDefaultButton(fwdbutton);
    setCancelButton(PushButton1);
    // The captions are sized for the original platform's narrower system font.
    for (QLabel* caption : {StaticText3[2], StaticText1, StaticText3[1]}) {
        kit::setPixelSize(
            *caption, kit::fittingPixelSize(caption->font(), caption->text(), caption->size(), 13));
    }
    setTabOrder(typem, EditField1);
    setTabOrder(EditField1, info);
    setTabOrder(info, fwdbutton);

    connect(fwdbutton, &QPushButton::clicked, this, &FeedbackWindow::fwdbutton_Action);
    connect(PushButton1, &QPushButton::clicked, this, &FeedbackWindow::PushButton1_Action);
    connect(info, &QPlainTextEdit::textChanged, this, &FeedbackWindow::limitComments);
    connect(this, &kit::Window::Close, this, &FeedbackWindow::Event_Close);
    connect(this, &kit::Window::FrameSettled, this,
            [this] { App().StoreWindowLocation(kWindowKey, *this); });
    typem_Open();
    AddMenuHandlers();
}

void FeedbackWindow::typem_Open() {
    typem->addItems({QStringLiteral("Database correction"), QStringLiteral("Bug report"),
                     QStringLiteral("Feature request"), QStringLiteral("Additional information")});
    typem->insertSeparator(typem->count());
    typem->addItem(QStringLiteral("Other"));
    typem->setCurrentIndex(0);
}

void FeedbackWindow::AddMenuHandlers() {
    menuHandlers_.add(QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menuHandlers_.onEnableMenuItems([](MenuBar& bar) {
        if (MenuItem* item = bar.findItem(QStringLiteral("FileClose"))) {
            item->setEnabled(true);
        }
    });
}

// The comments take no more than their limit, however the text arrives.
void FeedbackWindow::limitComments() {
    const QString text = info->toPlainText();
    if (text.size() <= kCommentsLimit) {
        return;
    }
    QTextCursor cursor = info->textCursor();
    const int position = std::min(cursor.position(), kCommentsLimit);
    info->setPlainText(text.first(kCommentsLimit));
    cursor = info->textCursor();
    cursor.setPosition(position);
    info->setTextCursor(cursor);
}

void FeedbackWindow::Event_Open() {
    qint64 defaultTop = 150;
    qint64 defaultLeft = 150;
    if (App().CheckIfMainWindowIsOpen()) {
        if (const kit::Window* main = app::mainWindowByTitle()) {
            defaultTop = main->contentTop();
            defaultLeft = main->contentLeft() + 200;
        }
    }
    const qint64 top = App().CheckWindowLocation(kWindowKey, QStringLiteral("Top"), defaultTop);
    const qint64 left = App().CheckWindowLocation(kWindowKey, QStringLiteral("Left"), defaultLeft);
    moveContentTo(int(left), int(top));
    for (const QString& category : InfoWindowMethods::VXGlobalCategoryList) {
        AddModels(category);
    }
    dialogs::SortIgnoringCase(EditField1->Words);
}

void FeedbackWindow::AddModels(const QString& category) {
    EditField1->Words.append(dialogs::CategoryModelNames(category));
}

// When no mail client takes the message, the window stays open and the message goes to the
// clipboard.
void FeedbackWindow::fwdbutton_Action() {
    const QString recipient = QString::fromUtf8(build_settings::kFeedbackAddress);
    const QString subject = typem->currentText() + u' ' + EditField1->text();
    const QString body = info->toPlainText();
    if (platform::DesktopServices::openUrl(dialogs::FeedbackMailUrl(recipient, subject, body))) {
        close();
        return;
    }
    QGuiApplication::clipboard()->setText(dialogs::FeedbackMailText(recipient, subject, body));
    reportMailClientMissing(this);
}

void FeedbackWindow::PushButton1_Action() {
    close();
}

void FeedbackWindow::Event_Close() {
    App().StoreWindowLocation(kWindowKey, *this);
}

bool FeedbackWindow::_FileClose_Action() {
    close();
    return true;
}
