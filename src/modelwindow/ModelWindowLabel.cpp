// The colour label of the shown model: the tab in the header and File > Color Label.
#include <QPainter>

#include "app/Application.h"
#include "modelwindow/ModelAnnotations.h"
#include "modelwindow/ModelWindow.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/plistDict.h"

namespace {

const QString kColorLabel = QStringLiteral("ColorLabel");

}  // namespace

// The stored value is the one checked item of the submenu, which is the chosen label.
bool ModelWindow::_ColorLabelMenu_Action(int position) {
    LabelIndex = position;
    ColorLabelCanvas->update();
    App().ApplyLabels(position);
    showLabelTooltip();
    plistDict* entry =
        record() != nullptr ? modelAnnotations(recordText(QStringLiteral("UUID"))) : nullptr;
    if (entry == nullptr) {
        return false;
    }
    for (const MenuItem* item : App().menuBar().members(QStringLiteral("ColorLabelMenu"))) {
        if (item->hasCheckMark()) {
            entry->SetInteger(kColorLabel, item->index());
        }
    }
    return false;
}

void ModelWindow::RefreshLabels() {
    plistDict* entry =
        record() != nullptr ? modelAnnotations(recordText(QStringLiteral("UUID"))) : nullptr;
    if (entry == nullptr) {
        return;
    }
    LabelIndex = int(entry->GetInteger(kColorLabel, 1));
    App().ApplyLabelBadge(LabelIndex);
    ColorLabelCanvas->update();
    showLabelTooltip();
}

void ModelWindow::showLabelTooltip() {
    const QString title = App().LabelMenuTitle();
    ColorLabelCanvas->setToolTip(
        title.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0 ? QString() : title);
}

void ModelWindow::ColorLabelCanvas_Paint(QPainter& g) {
    if (LabelIndex <= 1) {
        return;
    }
    const QRect bounds(0, 0, ColorLabelCanvas->width(), ColorLabelCanvas->height());
    g.fillRect(bounds, InterfaceMethods::ApplyMWLabels(LabelIndex, QStringLiteral("Fill")));
    g.setPen(InterfaceMethods::ApplyMWLabels(LabelIndex, QStringLiteral("Border")));
    g.setBrush(Qt::NoBrush);
    g.drawRect(bounds.adjusted(0, 0, -1, -1));
}
