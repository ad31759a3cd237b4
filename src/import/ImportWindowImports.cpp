// The import methods of the import sheet: each reads its file, builds the new entries
// apart and hands them to finishImport.
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include "import/CollectionImport.h"
#include "import/ImportLimits.h"
#include "import/ImportWindow.h"
#include "import/RemoteDesktopList.h"
#include "import/SerialNumberMatch.h"
#include "kit/PagePanel.h"
#include "kit/Timer.h"
#include "mymodels/VXUserData.h"
#include "store/AppServices.h"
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
    finishImport(importing::VellotrixImport(source->root(), collection,
                                            ImportDuplicatesCheckbox->isChecked()),
                 importing::ExportedEntryCount(source->root()));
}

void ImportWindow::ImportFromRemoteDesktopList() {
    PagePanel1->setCurrentIndex(ProgressPage);
    const plist* source = sourceDocument();
    if (source == nullptr) {
        refuseImport();
        return;
    }
    const auto entries = importing::ImportFromRemoteDesktopList(source->root(), catalogMatcher());
    finishImport(entries, entries ? qint64(entries->size()) : 0);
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
    finishImport(entries, entries ? qint64(entries->size()) : 0);
}
