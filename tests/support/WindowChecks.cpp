#include "support/WindowChecks.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>

namespace test {
namespace {

constexpr double kTextContrast = 4.5;
constexpr double kControlContrast = 3.0;

double channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

const char* roleName(QPalette::ColorRole role) {
    return QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(role);
}

// What a control shows to be read, in its own coordinates; empty for nothing.
QRect textArea(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text().trimmed().isEmpty() ? QRect() : label->contentsRect();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        return field->text().isEmpty() || field->echoMode() != QLineEdit::Normal ? QRect()
                                                                                 : field->rect();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().trimmed().isEmpty()) {
            return {};
        }
        if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(control);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(control)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            return control->style()->subElementRect(contents, &option, control);
        }
        // A push button's face may be a gradient: its label's area only.
        if (qobject_cast<const QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(control);
            return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option,
                                                    control);
        }
        return button->rect();
    }
    return {};
}

// The box of a check box or radio button, in its own coordinates; empty for other controls.
QRect indicatorArea(const QWidget* control) {
    const bool checkBox = qobject_cast<const QCheckBox*>(control) != nullptr;
    if (!checkBox && qobject_cast<const QRadioButton*>(control) == nullptr) {
        return {};
    }
    QStyleOptionButton option;
    option.initFrom(control);
    return control->style()->subElementRect(
        checkBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
        control);
}

QString controlName(const QWidget* control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
    } else if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        text = field->text();
    }
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName(),
             text.left(40));
}

// The part of the control's area that shows on the screen, in the picture's pixels.
QRect inPicture(const QWidget* window, const QWidget* control, const QRect& area, qreal ratio) {
    const QRect visible = area.intersected(control->visibleRegion().boundingRect());
    if (visible.isEmpty()) {
        return {};
    }
    const QRect inWindow(control->mapTo(window, visible.topLeft()), visible.size());
    return QRect(QPoint(qRound(inWindow.left() * ratio), qRound(inWindow.top() * ratio)),
                 QSize(qRound(inWindow.width() * ratio), qRound(inWindow.height() * ratio)));
}

void expectPaletteReadable(const QWidget* window, const QString& name) {
    const QPalette& palette = window->palette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> roles[] = {
        {QPalette::WindowText, QPalette::Window},         {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
    };
    for (const auto& [text, background] : roles) {
        const QColor front = palette.color(QPalette::Active, text);
        const QColor back = palette.color(QPalette::Active, background);
        EXPECT_GE(contrastRatio(front, back), kTextContrast)
            << name.toStdString() << ": " << roleName(text) << " " << front.name().toStdString()
            << " on " << roleName(background) << " " << back.name().toStdString();
    }
}

void expectControlReadable(const QWidget* window, const QWidget* control, const QImage& shot,
                           const QString& name) {
    const qreal ratio = qreal(shot.width()) / window->width();
    const QRect text = inPicture(window, control, textArea(control), ratio);
    if (!text.isEmpty()) {
        const ContrastSample seen = sampleContrast(shot, text);
        EXPECT_GE(seen.contrast, kTextContrast)
            << name.toStdString() << ": " << controlName(control).toStdString() << " "
            << seen.foreground.name().toStdString() << " on "
            << seen.background.name().toStdString();
    }
    const QRect box = inPicture(window, control, indicatorArea(control), ratio);
    if (!box.isEmpty()) {
        const QColor around =
            sampleContrast(shot, inPicture(window, control, control->rect(), ratio)).background;
        const ContrastSample seen = sampleContrast(shot, box);
        const double contrast = std::max(seen.contrast, contrastRatio(seen.foreground, around));
        EXPECT_GE(contrast, kControlContrast)
            << name.toStdString() << ": the box of " << controlName(control).toStdString();
    }
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ContrastSample sampleContrast(const QImage& shot, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[shot.pixel(x, y) | 0xff000000u];
        }
    }
    ContrastSample result;
    int most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.background = QColor(it.key());
        }
    }
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double contrast = contrastRatio(QColor(it.key()), result.background);
        if (contrast > result.contrast) {
            result.contrast = contrast;
            result.foreground = QColor(it.key());
        }
    }
    return result;
}

// The platform window has the frame as the window manager has it now: the widget's copy
// follows only the window's moves.
QRect frameOnScreen(const QWidget* window) {
    return window->windowHandle() != nullptr ? window->windowHandle()->frameGeometry()
                                             : window->frameGeometry();
}

void expectWithinScreen(const QWidget* window, const QString& name) {
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr) << name.toStdString();
    const QRect available = screen->availableGeometry();
    // A window larger than the screen even at its smallest starts at the area's top left.
    const auto placed = [window, available](const QRect& frame) {
        const QSize smallest = window->minimumSize() + (frame.size() - window->size());
        const bool fits =
            smallest.width() <= available.width() && smallest.height() <= available.height();
        return !frame.isEmpty() &&
               (fits ? available.contains(frame) : available.contains(frame.topLeft()));
    };
    // The window manager can be a moment late with a moved or resized window's frame; the
    // check below reports the frame either way.
    static_cast<void>(QTest::qWaitFor([&] { return placed(frameOnScreen(window)); }, 2000));
    const QRect frame = frameOnScreen(window);
    EXPECT_TRUE(placed(frame)) << name.toStdString() << ": frame " << frame.x() << "," << frame.y()
                               << " " << frame.width() << "x" << frame.height() << " outside "
                               << available.x() << "," << available.y() << " " << available.width()
                               << "x" << available.height();
}

void expectReadable(const QWidget* window, const QImage& shot, const QString& name) {
    expectPaletteReadable(window, name);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isVisibleTo(window) && control->isEnabled() && control->window() == window) {
            expectControlReadable(window, control, shot, name);
        }
    }
}

QImage shootWindow(QWidget* window, const QString& name) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << name.toStdString();
    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    keepAndCheck(window, shot, name);
    return shot;
}

void keepAndCheck(const QWidget* window, const QImage& shot, const QString& name) {
    const qreal scale = window->devicePixelRatioF();
    const QString file = scale == 1 ? name : QStringLiteral("%1-%2x").arg(name).arg(scale);
    const QString folder = QStringLiteral(VX_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    shot.save(QDir(folder).filePath(file + QStringLiteral(".png")));
    expectWithinScreen(window, name);
    expectReadable(window, shot, name);
}

}  // namespace test
