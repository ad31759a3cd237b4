#include "mainwindow/ToolbarSegments.h"

#include "kit/Fonts.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowPreferences.h"
#include "mainwindow/MainWindowSeams.h"
#include "platform/Symbols.h"
#include "platform/SystemFonts.h"
#include "store/plistDict.h"
#include "store/plistText.h"

namespace {

void setTemplateImage(kit::SegmentedControl& control, int segment, const QString& name) {
    control.setSegmentImage(segment, platform::Symbols::icon(name), QSize(14, 14));
}

// Selects the remembered row of a sidebar list: row 0 when none is remembered (-1) or
// when the remembered row is no longer in the list.
void selectRememberedRow(FSGradientListbox* list, const QString& key) {
    plistDict* location = mainwindow::MainWindowLocation();
    qint64 row = location == nullptr ? 0 : location->GetInteger(key, 0);
    if (row < 0 || row >= list->rowCount()) {
        row = 0;
    }
    list->setSelectedRow(static_cast<int>(row));
}

}  // namespace

NSToolbarEditorSegment::NSToolbarEditorSegment(QWidget* parent) : kit::SegmentedControl(parent) {
    setFixedSize(71, 24);
    setSegmentCount(2);
    setTrackingMode(TrackingMode::Momentary);
    setSegmentTag(0, 0);
    setSegmentWidth(0, 32);
    setTemplateImage(*this, 0, QStringLiteral("AddButtonTemplate"));
    setSegmentTag(1, 1);
    setSegmentWidth(1, 32);
    setTemplateImage(*this, 1, QStringLiteral("RemoveButtonTemplate"));
    connect(this, &kit::SegmentedControl::Action, this, &NSToolbarEditorSegment::Event_Action);
}

void NSToolbarEditorSegment::Event_Action() {
    const int segment = selectedSegment();
    if (segment != 0 && segment != 1) {
        return;
    }
    const QString lastList = mainwindow::LastList();
    auto& seams = mainwindow::mainWindowSeams();
    if (plistText::EqualsIgnoringCase(lastList, mainwindow::kCategoriesList)) {
        if (segment == 0) {
            if (seams.ShowNewSmartCategorySheet) {
                seams.ShowNewSmartCategorySheet();
            }
        } else {
            MainWindow::Instance()->RemoveSmartCategory();
        }
    } else if (plistText::EqualsIgnoringCase(lastList, mainwindow::kMyModelsList)) {
        if (segment == 0) {
            MainWindow::Instance()->AddNewMyModel();
        } else {
            MainWindow::Instance()->RemoveMyModelEntry(false);
        }
    }
}

NSToolbarCategorySegment::NSToolbarCategorySegment(QWidget* parent)
    : kit::SegmentedControl(parent) {
    setFixedSize(207, 24);
    setFont(kit::pixelFont(platform::RegularSystemFontSize));
    setSegmentCount(2);
    setTrackingMode(TrackingMode::SelectOne);
    for (int segment = 0; segment < 2; ++segment) {
        setSegmentTag(segment, segment);
        setSegmentWidth(segment, 100);
    }
    connect(this, &kit::SegmentedControl::Action, this, &NSToolbarCategorySegment::Event_Action);
}

void NSToolbarCategorySegment::Event_Action() {
    const int segment = selectedSegment();
    if (segment != 0 && segment != 1) {
        return;
    }
    MainWindow* window = MainWindow::Instance();
    const bool categories = segment == 0;
    window->CategoriesPanel->setCurrentIndex(segment);
    if (plistDict* location = mainwindow::MainWindowLocation()) {
        location->SetString(QStringLiteral("LastList"),
                            categories ? mainwindow::kCategoriesList : mainwindow::kMyModelsList);
    }
    selectRememberedRow(
        categories ? window->clist : window->mmlist,
        categories ? QStringLiteral("LastSelection") : QStringLiteral("LastSelectionMM"));
}
