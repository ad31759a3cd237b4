// The segment control of the model's sheet and the choice of a segment.
#include <QFontMetricsF>
#include <cmath>

#include "app/Application.h"
#include "kit/Prompts.h"
#include "modelwindow/ModelWindow.h"
#include "modelwindow/SegmentDefinition.h"
#include "seams/Seams.h"

namespace {

const QString kNotes = QStringLiteral("Notes");

int segmentWidth(const QFontMetricsF& metrics, const QString& caption) {
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(caption))) + 25;
}

}  // namespace

void ModelWindow::BuildSegmentSelection() {
    ModelSelectionControl->setSegmentCount(0);
    const InfoWindowMethods::SegmentDefinition definition =
        InfoWindowMethods::ReadSegmentDefinition(
            InfoWindowMethods::IWTemplateFile(recordText(QStringLiteral("TemplateFile"))));
    if (!definition.parsed) {
        kit::Alert alert;
        alert.message = QStringLiteral("Error parsing template XML: ") + definition.error;
        kit::Prompts::current().alert(alert);
        return;
    }

    QFont font;
    font.setPixelSize(13);
    const QFontMetricsF metrics(font);
    const QStringList captions = definition.captions + QStringList{kNotes};
    ModelSelectionControl->setSegmentCount(int(captions.size()));
    int sum = 0;
    for (int segment = 0; segment < captions.size(); ++segment) {
        const int width = segmentWidth(metrics, captions[segment]);
        ModelSelectionControl->setSegmentLabel(segment, captions[segment]);
        ModelSelectionControl->setSegmentWidth(segment, width);
        sum += width;
    }
    const int controlWidth = sum + 5;
    ModelSelectionControl->setGeometry(kWidth / 2 - controlWidth / 2, ModelSelectionControl->y(),
                                       controlWidth, ModelSelectionControl->height());

    const QString remembered = App().PreferencesGetString(QStringLiteral("IWSelectedSegmentName"),
                                                          QStringLiteral("General"));
    int selected = 0;
    for (int segment = 0; segment < captions.size(); ++segment) {
        if (captions[segment].compare(remembered, Qt::CaseInsensitive) == 0) {
            selected = segment;
            break;
        }
    }
    ModelSelectionControl->setSelectedSegment(selected);
    ProcessSegmentSelection(selected);
    placeSeparators();
}

// The separators continue the control's centre line to the window's edges.
void ModelWindow::placeSeparators() {
    const QRect control = ModelSelectionControl->geometry();
    const int middle = control.top() + control.height() / 2;
    LeftSeparator->setGeometry(0, middle - LeftSeparator->height() / 2, control.left() + 1,
                               LeftSeparator->height());
    const int rightLeft = control.left() + control.width() - 1;
    const int rightWidth = kWidth - rightLeft > 0 ? kWidth - rightLeft : RightSeparator->width();
    RightSeparator->setGeometry(rightLeft, middle - RightSeparator->height() / 2, rightWidth,
                                RightSeparator->height());
}

void ModelWindow::ModelSelectionControl_Pressed(int index) {
    ProcessSegmentSelection(index);
}

void ModelWindow::ProcessSegmentSelection(int index) {
    if (index < 0 || index >= ModelSelectionControl->segmentCount()) {
        return;
    }
    const QString caption = ModelSelectionControl->segmentLabel(index);
    App().PreferencesSetInteger(QStringLiteral("IWSelectedSegment"), index);
    App().PreferencesSetString(QStringLiteral("IWSelectedSegmentName"), caption);
    ChangeViews(caption);
    LastView = caption;
}

void ModelWindow::ChangeViews(const QString& caption) {
    MWAppearanceColor();
    if (caption.compare(kNotes, Qt::CaseInsensitive) == 0) {
        showNotesPanel(true);
        return;
    }
    MVScrollPosition = 0;
    seams::registry().IWBuildModel(ModelCategory, ModelIndex, caption);
    LoadDetails();
    showNotesPanel(false);
}
