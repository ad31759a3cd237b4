// The import methods of the import sheet: each reads its file, builds the new entries
// apart and hands them to finishImport.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Application.h"
#include "import/CollectionImport.h"
#include "import/ImportLimits.h"
#include "import/ImportWindow.h"
#include "import/RemoteDesktopList.h"
#include "import/SerialNumberMatch.h"
#include "import/SkippedEntries.h"
#include "import/SystemProfileEntry.h"
#include "kit/PagePanel.h"
#include "kit/Timer.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "store/AppServices.h"
#include "store/CatalogLookups.h"
#include "store/plist.h"

namespace {

importing::SerialNumberMatcher catalogMatcher() {
    return importing::SerialNumberMatcher(appServices().database, appServices().search);
}

}  // namespace

void ImportWindow::VellotrixImport() {
    PagePanel1->setCurrentIndex(ProgressPage);
    const plist* source = sourceDocument();
    if (source == nullptr) {
        refuseImport();
        return;
    }
    const plistDict* collection = VXUserData::MyModels ? VXUserData::MyModels->root() : nullptr;
    const qint64 announced = importing::ExportedEntryCount(source->root());
    const auto entries = importing::VellotrixImport(source->root(), collection,
                                                    ImportDuplicatesCheckbox->isChecked());
    finishCountedImport(entries, announced);
    const qint64 added = entries ? qint64(entries->size()) : announced;
    if (added < announced) {
        importing::TellSkippedEntries(added, announced - added);
    }
}

void ImportWindow::ImportFromRemoteDesktopList() {
    PagePanel1->setCurrentIndex(ProgressPage);
    const plist* source = sourceDocument();
    if (source == nullptr) {
        refuseImport();
        return;
    }
    const auto entries = importing::ImportFromRemoteDesktopList(source->root(), catalogMatcher());
    finishCountedImport(entries, entries ? qint64(entries->size()) : 0);
}

void ImportWindow::ImportFromRemoteDesktopReport() {
    PagePanel1->setCurrentIndex(ProgressPage);
    QFile file(selectedSystemProfile);
    if (selectedSystemProfile.isEmpty() || !file.exists() ||
        QFileInfo(file).size() > importing::MaxRemoteDesktopReportBytes ||
        !file.open(QIODevice::ReadOnly)) {
        refuseImport();
        return;
    }
    Timer1->setMode(kit::Timer::Mode::Single);
    ARDList = importing::ReadRemoteDesktopReport(file.readAll());
    const auto entries = importing::ImportFromRemoteDesktopReport(ARDList, catalogMatcher());
    finishCountedImport(entries, entries ? qint64(entries->size()) : 0);
}

void ImportWindow::ImportFromSystemProfile() {
    PagePanel1->setCurrentIndex(ProgressPage);
    if (report_.isNull() &&
        (selectedSystemProfile.isEmpty() || !QFileInfo(selectedSystemProfile).isFile())) {
        refuseImport();
        return;
    }
    Timer1->setMode(kit::Timer::Mode::Single);
    QDir().mkpath(platform::Folders::applicationCaches());
    LoadSystemProfile.start(
        {selectedSystemProfile, std::exchange(report_, QByteArray()),
         QDir(platform::Folders::resources()).filePath("system_profile_template.plist"),
         QDir(platform::Folders::applicationCaches()).filePath("systemprofile.plist")});
    RunSystemProfileImport->setMode(kit::Timer::Mode::Multiple);
}

void ImportWindow::RunSystemProfileImport_Action() {
    if (!LoadSystemProfile.finished()) {
        return;
    }
    RunSystemProfileImport->setMode(kit::Timer::Mode::Off);
    guarded([this] { SystemProfileImport(); });
}

// The hand-back on the main thread: the entry of the loaded report, with its catalog model,
// appended whole.
void ImportWindow::SystemProfileImport() {
    std::optional<importing::LoadedProfile> loaded = LoadSystemProfile.takeResult();
    if (!loaded) {
        refuseImport();
        return;
    }
    importing::ImportedEntry entry = loaded->profile.entry;
    if (loaded->profile.modelIdentifier) {
        importing::MatchModel(entry, *loaded->profile.modelIdentifier,
                              InfoWindowMethods::ImWAddByThisMac);
    }
    App().systemProfile = std::move(loaded->document);
    finishImport(importing::ImportedEntries{entry});
}
