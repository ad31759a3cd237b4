#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Application.h"
#include "kit/PagePanel.h"
#include "kit/PopupMenu.h"
#include "mymodels/MyModelEntry.h"
#include "mymodelwindow/MyModelWindow.h"
#include "shell/InterfaceMethods.h"
#include "shell/VXContentPanel2.h"
#include "store/GenerateUUID.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

void resetToNone(kit::PopupMenu& menu) {
    menu.RemoveAllRows();
    menu.AddRow(QStringLiteral("None Selected"));
    menu.SetRowTag(menu.LastAddedRowIndex(), MyModelEntry::NoOption);
    menu.SetSelectedRowIndex(0);
}

QString searchCategory(const QString& modelUUID) {
    if (!App().search) {
        return {};
    }
    return App()
        .search->root()
        ->child(QStringLiteral("Index"))
        ->child(modelUUID)
        ->GetString(QStringLiteral("ModelCategory"));
}

}  // namespace

void MyModelWindow::AddNewModel(bool hasModel, const QString& catalogUUID) {
    AddNew = true;
    mmUUID = InfoWindowMethods::VXGenerateUUID();
    revertButton->hide();
    for (kit::PopupMenu* menu : {ColorSelection, storageMenu, memoryMenu, modelNumberMenu}) {
        resetToNone(*menu);
    }
    ModelUUID = hasModel ? catalogUUID : QString(MyModelEntry::NoModelUUID);
    ModelCategory = searchCategory(ModelUUID);
    if (hasModel) {
        LoadColor(MyModelEntry::NoOption);
        LoadStorage(MyModelEntry::NoOption);
        LoadWatchSizes(MyModelEntry::NoOption);
        LoadMemory(MyModelEntry::NoOption);
        LoadModelNumber(MyModelEntry::NoOption);
        LoadKeySpecsView(ModelCategory);
    } else {
        resetToNone(*watchSizeMenu);
    }
    showModel(hasModel);
    setWindowTitle(QStringLiteral("Untitled"));
    desc->setText(QStringLiteral("Untitled"));
    desc->setSelection(0, int(desc->text().size()));
    LoadDateEntry();
    RefreshControlPlacement();
    setContentsChanged(true);
    App().ShowCompositeWindow(this);
    desc->setFocus();
    desc->selectAll();
}

void MyModelWindow::ChangeModelSelection(const QString& catalogUUID, bool populateThisMac) {
    ModelUUID = catalogUUID;
    ModelCategory = searchCategory(ModelUUID);
    showModel(true);
    LoadKeySpecsView(ModelCategory);
    plistDict* saved = entryAtIndex();
    if (saved != nullptr &&
        saved->ReadText(MyModelEntry::UUID).compare(mmUUID, Qt::CaseInsensitive) != 0) {
        saved = nullptr;
    }
    const auto savedChoice = [saved](QLatin1String key) {
        return saved != nullptr ? saved->GetString(key, MyModelEntry::NoOption)
                                : QString(MyModelEntry::NoOption);
    };
    LoadColor(savedChoice(MyModelEntry::ModelColor));
    LoadStorage(savedChoice(MyModelEntry::StorageCapacity));
    LoadWatchSizes(savedChoice(MyModelEntry::WatchSize));
    LoadMemory(savedChoice(MyModelEntry::MemoryCapacity));
    LoadModelNumber(savedChoice(MyModelEntry::ModelNumber));
    if (populateThisMac) {
        AddThisMac();
    }
    RefreshControlPlacement();
    setContentsChanged(true);
    update();
}

// The rows whose control is enabled stack on the General page from the top down; the
// others wait beyond the window's right edge.
void MyModelWindow::RefreshControlPlacement() {
    const std::pair<QWidget*, QLabel*> rows[] = {
        {watchSizeMenu, watchSizeMenuLabel},
        {modelNumberMenu, modelNumberMenuLabel},
        {number, numberLabel},
        {ColorSelection, ColorSelectionLabel},
        {memoryMenu, memoryMenuLabel},
        {storageMenu, storageMenuLabel},
        {conditionmenu, conditionmenuLabel},
        {HasBox, nullptr},
    };
    for (const auto& [control, label] : rows) {
        const QRect at = windowRect(control);
        setWindowRect(control, QRect(702, at.top(), at.width(), at.height()));
        if (label != nullptr) {
            const QRect labelAt = windowRect(label);
            setWindowRect(label, QRect(544, labelAt.top(), labelAt.width(), labelAt.height()));
        }
    }
    QWidget* page = PagePanel1->page(0);
    int top = 280;
    for (const auto& [control, label] : rows) {
        if (!control->isEnabled()) {
            control->setVisible(false);
            continue;
        }
        const QRect at = windowRect(control);
        control->setParent(page);
        if (label != nullptr) {
            const QRect labelAt = windowRect(label);
            label->setParent(page);
            setWindowRect(label, QRect(65, top, labelAt.width(), labelAt.height()));
            label->show();
        }
        setWindowRect(control, QRect(223, top, at.width(), at.height()));
        control->setVisible(true);
        top += 30;
    }
}

void MyModelWindow::MMWApperanceColor() {
    for (VXContentPanel2* panel :
         {notespanel, notespanel1, notespanel2, notespanel21, notespanel22}) {
        panel->AppearanceMode();
    }
    const auto secondary = [](QLabel& label) {
        QPalette colors = label.palette();
        colors.setColor(QPalette::WindowText, InterfaceMethods::MWSecondaryTextColor);
        label.setPalette(colors);
    };
    if (ModelUUID.compare(MyModelEntry::NoModelUUID, Qt::CaseInsensitive) == 0) {
        secondary(*kind);
    }
    secondary(*detailOverview);
    update();
}
