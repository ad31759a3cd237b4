// The header: the model's picture behind a translucent layer, its icon, which plays the
// startup chime, and its name, which offers to copy the name or a link.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <algorithm>

#include "kit/ContextualClick.h"
#include "kit/Prompts.h"
#include "mainwindow/VisualEffectView.h"
#include "modelwindow/ModelWindow.h"
#include "store/plistDict.h"

namespace {

const QString kCopyName = QStringLiteral("Copy Name");
const QString kCopyLink = QStringLiteral("Copy Link");

// Every colour channel 60 darker.
QImage darkened(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgb(std::max(qRed(c) - 60, 0), std::max(qGreen(c) - 60, 0),
                           std::max(qBlue(c) - 60, 0));
        }
    }
    return image;
}

}  // namespace

void ModelWindow::ModelHeroImageCanvas_Paint(QPainter& g) {
    if (!ModelHeroImage.isNull()) {
        g.drawPixmap(ModelHeroImageCanvas->rect(), ModelHeroImage);
    }
}

void ModelWindow::TextureCanvas_Open() {
    auto* layer = new VisualEffectView(VisualEffectView::Material::Dark,
                                       VisualEffectView::Blending::WithinWindow, TextureCanvas);
    layer->lower();
}

bool ModelWindow::modelName_MouseDown(const QMouseEvent& event) {
    if (!kit::isContextualClick(event)) {
        return false;
    }
    const QString chosen = kit::Prompts::current().popUpMenu(
        {kit::MenuItem{kCopyName, false, false, {}}, kit::MenuItem{kCopyLink, false, false, {}}});
    if (chosen == kCopyName) {
        QGuiApplication::clipboard()->setText(modelName->text());
    } else if (chosen == kCopyLink) {
        QGuiApplication::clipboard()->setText(QStringLiteral("vellotrix://") +
                                              recordText(QStringLiteral("UUID")));
    }
    return false;
}

// The icon's own cursor: the pointing hand shows only over it, however the pointer leaves.
void ModelWindow::icon_MouseEnter() {
    plistDict* model = record();
    const QString chime =
        model != nullptr ? model->GetString(QStringLiteral("StartupChime"), QStringLiteral("None"))
                         : QStringLiteral("None");
    if (chime.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0) {
        icon->setToolTip(QString());
        icon->unsetCursor();
        return;
    }
    icon->setCursor(Qt::PointingHandCursor);
    icon->setToolTip(QStringLiteral("Listen to this model's startup chime"));
}

void ModelWindow::icon_MouseExit() {
    icon->unsetCursor();
}

// Option (Alt) held with the click plays the model's second chime.
bool ModelWindow::icon_MouseDown(Qt::KeyboardModifiers modifiers) {
    MoviePlayer1->stop();
    const bool second = modifiers.testFlag(Qt::AltModifier);
    const QString name =
        recordText(second ? QStringLiteral("DeathChime") : QStringLiteral("StartupChime"));
    const int volume = second ? 65 : InfoWindowMethods::IWChimeVolume(name);
    const QString file = InfoWindowMethods::IWChimesFolderLocation(name + QStringLiteral(".m4a"));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return false;
    }
    ModelIconSelected = true;
    icon->repaint();
    MoviePlayer1->play(file, volume);
    return true;
}

void ModelWindow::icon_MouseUp() {
    if (ModelIconSelected) {
        ModelIconSelected = false;
        icon->repaint();
    }
}

void ModelWindow::icon_Paint(QPainter& g) {
    if (ModelIcon.isNull()) {
        return;
    }
    const QRect target(0, 0, 64, 64);
    if (!ModelIconSelected) {
        g.drawPixmap(target, ModelIcon);
        return;
    }
    const QImage picture = ModelIcon.toImage();
    AddGlowMask = picture.convertToFormat(QImage::Format_Alpha8);
    AddGlow = darkened(picture);
    AddGlow.setAlphaChannel(AddGlowMask);
    g.drawImage(target, AddGlow);
}
