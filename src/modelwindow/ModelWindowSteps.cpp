// Back and forward through the models of the window's category.
#include "app/Application.h"
#include "modelwindow/ModelWindow.h"
#include "seams/Seams.h"

void ModelWindow::GoBack() {
    step(-1);
}

void ModelWindow::GoForward() {
    step(+1);
}

// The neighbour opens on the remembered segment; the page built here shows only when the
// neighbour's segments cannot be read, scrolled to where this page was.
void ModelWindow::step(int change) {
    if (catalogRecord(ModelCategory, ModelIndex + change) == nullptr) {
        return;
    }
    MVScrollPosition = static_cast<int>(ModelView->scrollPosition().y());
    MoviePlayer1->stop();
    LoadNotes(QStringLiteral("Save"));
    ModelIndex += change;
    const QString segment = App().PreferencesGetString(QStringLiteral("IWSelectedSegmentName"),
                                                       QStringLiteral("General"));
    seams::registry().IWBuildModel(ModelCategory, ModelIndex, segment);
    LoadModel();
    LoadNotes(QStringLiteral("Load"));
    LoadLinks();
}
