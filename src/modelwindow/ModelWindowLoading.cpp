// Loading a catalog model into the window: title, header, segments, page, toolbar state
// and history.
#include <QFontMetricsF>

#include "app/Application.h"
#include "modelwindow/ModelWindow.h"
#include "platform/SystemInfo.h"
#include "shell/CatalogPictures.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"

bool ModelWindow::isSoftwareCategory(const QString& category) {
    static const char* const keys[] = {"MacOS",  "MacOSX",   "iOS",
                                       "tvOS",   "WatchOS",  "iPadOS",
                                       "AUX",    "VisionOS", "AppleServerSoftware",
                                       "ProApps"};
    for (const char* key : keys) {
        if (category.compare(QLatin1String(key), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

namespace {

bool isNotes(const QString& caption) {
    return caption.compare(QLatin1String("Notes"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString ModelWindow::recordText(const QString& key) const {
    plistDict* model = record();
    return model != nullptr ? model->GetString(key) : QString();
}

void ModelWindow::LoadModel() {
    MainToolbar->BtEditorBackEnabled(true);
    MainToolbar->BtEditorForwardEnabled(true);
    AddRemoveButtons1->setSegmentEnabled(1, false);
    setWindowTitle(recordText(QStringLiteral("ModelName")));
    modelName->setText(recordText(QStringLiteral("ModelName")));
    BuildSegmentSelection();
    modelName->setWordWrap(CheckModelName());
    ModelIcon = InfoWindowMethods::IWLoadGraphics(QStringLiteral("Icon"),
                                                  recordText(QStringLiteral("AppleFileIcon")));
    ModelHeroImage = InfoWindowMethods::IWLoadGraphics(QStringLiteral("Image"),
                                                       recordText(QStringLiteral("Image")));
    icon->update();
    ModelHeroImageCanvas->update();
    TextureCanvas->update();

    const QString remembered = App().PreferencesGetString(QStringLiteral("IWSelectedSegmentName"),
                                                          QStringLiteral("General"));
    if (isNotes(remembered)) {
        // The page built for the window waits in the Caches folder: it goes unshown.
        specsheet::TakePageHandover();
        showNotesPanel(true);
        LastView = remembered;
    } else {
        LoadDetails();
        LastView = remembered;
        showNotesPanel(false);
    }
    setBackForwardStates();
    setNewMyModelItem();
    RefreshLabels();
    App().AddToHistory(ModelCategory, ModelIndex);
    App().ShowCompositeWindow(this);
}

bool ModelWindow::CheckModelName() {
    QFont font = modelName->font();
    font.setPixelSize(28);
    font.setBold(true);
    const int textWidth =
        static_cast<int>(QFontMetricsF(font).horizontalAdvance(modelName->text()));
    return modelName->width() < textWidth;
}

void ModelWindow::showNotesPanel(bool notesShown) {
    ModelView->setVisible(!notesShown);
    notespanel->setVisible(notesShown);
    MainToolbar->SearchField->setEnabled(!notesShown);
}

void ModelWindow::setBackForwardStates() {
    const qint64 count = appServices().database->root()->child(ModelCategory)->count();
    MainToolbar->BtEditorBackEnabled(ModelIndex > 0);
    MainToolbar->BtEditorForwardEnabled(ModelIndex < count - 1);
}

void ModelWindow::setNewMyModelItem() {
    if (MainToolbar->BtAddMyModel == nullptr) {
        return;
    }
    MainToolbar->BtAddMyModel->ReferringUUID = recordText(QStringLiteral("UUID"));
    MainToolbar->BtAddMyModelItem->setItemHidden(isSoftwareCategory(ModelCategory));
}
