// Showing the stored settings in the settings window, and writing them back when it closes
// so that the open windows follow them.
#include <QFileInfo>

#include "app/Application.h"
#include "app/WindowKinds.h"
#include "kit/Timer.h"
#include "kit/WindowList.h"
#include "mainwindow/MainWindow.h"
#include "mymodels/VXCloud.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "settings/Preferences.h"
#include "settings/SettingsTables.h"
#include "shell/InfoWindowAppearance.h"
#include "shell/InterfaceMethods.h"
#include "shell/MenuBar.h"
#include "store/ComparisonPreference.h"

namespace {

const QString kReopenInfoWindows = QStringLiteral("ReopenInfoWindows");
const QString kCheckAtStartup = QStringLiteral("SUCheckAtStartup");
const QString kUnits = QStringLiteral("Units");
const QString kIconSize = QStringLiteral("ModelIconPreviewSize");
const QString kCurrency = QStringLiteral("Currency");
const QString kStyle = QStringLiteral("VellotrixUserInterfaceStyle");
const QString kUseCloud = QStringLiteral("UseiCloudUserData");
const QString kShowTimeline = QStringLiteral("ShowTimeline");
const QString kSourceText = QStringLiteral("SourceText");
const QString kLabelArray = QStringLiteral("ColorLabelMenu");
const QStringList kStyles = {QStringLiteral("System"), QStringLiteral("Light"),
                             QStringLiteral("Dark")};

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The row whose text matches, letter case ignored; -1 for none.
int rowOf(const QStringList& rows, const QString& text) {
    for (int row = 0; row < rows.size(); ++row) {
        if (same(rows[row], text)) {
            return row;
        }
    }
    return -1;
}

int currencyRow(const QString& code) {
    for (int row = 0; row < int(settings::kCurrencyRows.size()); ++row) {
        if (same(QString::fromLatin1(settings::kCurrencyRows[row].code), code)) {
            return row;
        }
    }
    return -1;
}

void selectRow(QComboBox* popup, int row) {
    if (row >= 0) {
        popup->setCurrentIndex(row);
    }
}

int labelItemCount() {
    const MenuItem* submenu = App().menuBar().findItem(QStringLiteral("ColorLabel"));
    return submenu != nullptr ? submenu->count() : 0;
}

// The collection in use is the local file unless it was opened from somewhere else.
bool myModelsIsLocal() {
    if (!VXUserData::MyModels) {
        return true;
    }
    return QFileInfo(VXUserData::MyModels->savePath()).absoluteFilePath() ==
           QFileInfo(VXUserData::LocalMyModelsFile()).absoluteFilePath();
}

}  // namespace

void Preferences::GetSettings() {
    Application& app = App();
    resume->setChecked(app.PreferencesGetBoolean(kReopenInfoWindows, true));
    modeliconsize->setCurrentIndex(
        same(app.PreferencesGetString(kIconSize, QStringLiteral("Large")), QStringLiteral("Small"))
            ? 0
            : 1);
    showtimeline->setChecked(app.PreferencesGetBoolean(kShowTimeline, true));
    icloud->setChecked(app.PreferencesGetBoolean(kUseCloud, false));
    icloud->setEnabled(VXCloud::iCloudAvailable());
    cloudUnavailableNote->setHidden(icloud->isEnabled());
    checkonstart->setChecked(app.PreferencesGetBoolean(kCheckAtStartup, true));
    units->setCurrentIndex(
        same(app.PreferencesGetString(kUnits, QStringLiteral("US")), QStringLiteral("US")) ? 0 : 1);
    selectRow(currencymenu,
              currencyRow(app.PreferencesGetString(kCurrency, QStringLiteral("USD"))));
    const QString sourceText = app.PreferencesGetString(kSourceText, QStringLiteral("Small"));
    stext->setCurrentIndex(rowOf({QStringLiteral("Small"), QStringLiteral("Large")}, sourceText));
    selectRow(apperanceMenu, rowOf(kStyles, app.PreferencesGetString(kStyle, kStyles[0])));
    const int count = std::min(labelItemCount(), kLabelFieldCount);
    for (int i = 0; i < count; ++i) {
        if (const MenuItem* item = App().menuBar().findMember(kLabelArray, i)) {
            labelfield[i]->setText(item->text());
        }
    }
}

void Preferences::WriteSettings() {
    Application& app = App();
    SaveLabelMenuTitles();
    app.StoreLabelNames();
    app.PreferencesSetBoolean(kReopenInfoWindows, resume->isChecked());
    app.PreferencesSetBoolean(kCheckAtStartup, checkonstart->isChecked());
    app.PreferencesSetString(
        kUnits, units->currentIndex() == 0 ? QStringLiteral("US") : QStringLiteral("ME"));
    app.PreferencesSetString(kIconSize, modeliconsize->currentIndex() == 0
                                            ? QStringLiteral("Small")
                                            : QStringLiteral("Large"));
    const int currency = currencymenu->currentIndex();
    if (currency >= 0 && currency < int(settings::kCurrencyRows.size())) {
        app.PreferencesSetString(kCurrency,
                                 QString::fromLatin1(settings::kCurrencyRows[currency].code));
    }
    const int style = apperanceMenu->currentIndex();
    if (style >= 0 && style < kStyles.size()) {
        app.PreferencesSetString(kStyle, kStyles[style]);
    }
    InterfaceMethods::SetAppAppearance(true);
    switchCloudLocation();
    app.PreferencesSetBoolean(kShowTimeline, showtimeline->isChecked());
    app.PreferencesSetString(kSourceText,
                             stext->currentIndex() >= 0 ? stext->currentText() : QString());
    UpdateModelWindows();
    if (app.CheckIfMainWindowIsOpen()) {
        refreshMainWindow();
    }
}

void Preferences::SaveLabelMenuTitles() {
    const int count = std::min(labelItemCount(), kLabelFieldCount);
    for (int i = 0; i < count; ++i) {
        if (MenuItem* item = App().menuBar().findMember(kLabelArray, i)) {
            item->setText(labelfield[i]->text());
        }
    }
}

// Moves My Models only when the tick differs from the place in use; a move that could not
// be made is stored as local.
void Preferences::switchCloudLocation() {
    Application& app = App();
    const bool stored = app.PreferencesGetBoolean(kUseCloud, false);
    if (!stored && icloud->isChecked()) {
        VXCloud::LoadCloudUserData();
    } else if (stored && !icloud->isChecked()) {
        VXUserData::LoadLocalUserDataModels();
    }
    app.PreferencesSetBoolean(kUseCloud, icloud->isChecked() && !myModelsIsLocal());
}

// The window list is read again for each position: a window may close meanwhile.
void Preferences::UpdateModelWindows() {
    seams::Registry& registry = seams::registry();
    for (qsizetype i = 0; i < kit::WindowList::windows().size(); ++i) {
        kit::Window* window = kit::WindowList::windows().at(i);
        if (app::isWindowOfKind(window, app::kModelWindowMarker)) {
            registry.ModelWindow_ChangeViewsToLastView(window);
        } else if (app::isWindowOfKind(window, app::kCompareMarker)) {
            if (registry.IWCWBuildComparison(false, store::ComparisonPreference())) {
                registry.Compare_LoadComparison(window);
            }
        }
    }
}

// One reload of the model list, for the sidebar list that holds the selection.
void Preferences::refreshMainWindow() {
    MainWindow* window = MainWindow::ExistingInstance();
    if (window == nullptr) {
        return;
    }
    InfoWindowMethods::ModelIconCache.clear();
    window->RefreshOnActivate = false;
    for (kit::ListBox* list :
         {static_cast<kit::ListBox*>(window->clist), static_cast<kit::ListBox*>(window->mmlist)}) {
        if (list->selectedRow() >= 0) {
            list->setSelectedRow(list->selectedRow());
        }
    }
    window->CheckSourceText();
    window->MyModelsCloudRefresh->setMode(App().PreferencesGetBoolean(kUseCloud, false)
                                              ? kit::Timer::Mode::Multiple
                                              : kit::Timer::Mode::Off);
}
