#include "dialogs/AboutBox.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>

#include "BuildSettings.h"
#include "app/WindowKinds.h"
#include "dialogs/AboutBox2.h"
#include "kit/Fonts.h"
#include "platform/SystemInfo.h"

namespace {

const QColor kTextColor(254, 255, 254);

QPointer<AboutBox>& openWindow() {
    static QPointer<AboutBox> window;
    return window;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment alignment,
                  bool severalLines) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment | (severalLines ? Qt::AlignTop : Qt::AlignVCenter));
    label->setWordWrap(severalLines);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    label->setPalette(palette);
    return label;
}

const char* const kDescription =
    "Vellotrix provides technical information on every Apple Mac, as well as Apple's other "
    "devices, peripherals, accessories and software.";

const char* const kCredits =
    "Interface and design elements by the Vellotrix design team, with symbols drawn for "
    "Vellotrix.\n\n"
    "History information gathered from the makers' own announcements and public archives. "
    "Startup chimes recorded from the original machines. Performance results from the "
    "Geekbench 6 browser. Serial number search code by the Vellotrix developers. Other code "
    "by the authors of Qt, OpenSSL and libplist.";

const char* const kCopyright =
    "Copyright \u00A9 2026 The Vellotrix Developers. Vellotrix is not affiliated with Apple "
    "Inc. Apple, Mac, iPhone and iPad are trademarks of Apple Inc., registered in the U.S. and "
    "other countries. Please do not copy or redistribute Vellotrix.";

}  // namespace

AboutBox* AboutBox::Instance() {
    if (!openWindow()) {
        openWindow() = new AboutBox;
    }
    return openWindow();
}

AboutBox* AboutBox::ExistingInstance() {
    return openWindow();
}

QString AboutBox::VersionText() {
    return QStringLiteral("Version ") + QString::fromUtf8(build_settings::kVersion);
}

QString AboutBox::BuildText() {
    return QString::fromUtf8(build_settings::kBuildLabel);
}

AboutBox::AboutBox()
    : AboutWindow(QSize(600, 340), QPoint(697, 455)),
      background_(ResourcePicture(QStringLiteral("AboutTexturedBackground.png"))),
      icon_(ResourcePicture(QStringLiteral("VellotrixIconHuge.png"))) {
    const kit::Locks topLeft = kit::Locks(kit::Lock::Left) | kit::Lock::Top;
    Canvas1 = new kit::Canvas(this);
    place(Canvas1, QRect(10, 10, 200, 200), topLeft);
    name = makeLabel(this, QStringLiteral("Vellotrix"), kit::pixelFont(26, true), Qt::AlignHCenter,
                     false);
    place(name, QRect(10, 215, 200, 32), topLeft);
    version2 = makeLabel(this, VersionText(), kit::pixelFont(13), Qt::AlignHCenter, false);
    place(version2, QRect(10, 250, 200, 20), topLeft);
    description =
        makeLabel(this, QString::fromUtf8(kDescription), kit::pixelFont(13), Qt::AlignLeft, true);
    place(description, QRect(222, 15, 350, 55), topLeft);
    StaticText3 =
        makeLabel(this, QString::fromUtf8(kCredits), kit::pixelFont(11), Qt::AlignLeft, true);
    place(StaticText3, QRect(222, 80, 350, 176), topLeft);
    copyright =
        makeLabel(this, QString::fromUtf8(kCopyright), kit::pixelFont(11), Qt::AlignLeft, true);
    place(copyright, QRect(222, 262, 350, 59), topLeft);
    PushButton1->raise();

    connect(Canvas1, &kit::Canvas::Paint, this, &AboutBox::Canvas1_Paint);
    Canvas1->installEventFilter(this);
    version2->installEventFilter(this);
    connect(this, &kit::Window::Moved, this, &AboutBox::Event_Moved);
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (!background_.isNull()) {
        g.drawPixmap(contentsRect(), background_);
    }
}

void AboutBox::Canvas1_Paint(QPainter& g) {
    if (!icon_.isNull()) {
        g.drawPixmap(QRect(0, 0, 200, 200), icon_);
    }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == version2) {
            version2_MouseDown();
            return true;
        }
        if (watched == Canvas1) {
            Canvas1_MouseDown();
            return false;
        }
    }
    return AboutWindow::eventFilter(watched, event);
}

void AboutBox::version2_MouseDown() {
    const bool showsVersion = version2->text().contains(VersionText(), Qt::CaseInsensitive);
    version2->setText(showsVersion ? BuildText() : VersionText());
}

void AboutBox::Canvas1_MouseDown() {
    if (!platform::SystemInfo::optionKeyDown()) {
        return;
    }
    app::bringForward(AboutBox2::Instance());
    close();
}

void AboutBox::Event_Moved() {
    repaint();
}
