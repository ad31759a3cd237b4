// The page of the shown segment, its links and the in-page find.
#include <QCursor>
#include <QUrl>

#include "app/Application.h"
#include "app/PagePaths.h"
#include "modelwindow/ModelWindow.h"
#include "shell/OpenAddress.h"
#include "shell/SystemColors.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageUsers.h"
#include "store/CatalogLookups.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

const QString kLinkScheme = QStringLiteral("vltx://");

bool startsWith(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The benchmark window opens beside the pointer.
void storeBenchmarkWindowPlace() {
    const QPoint pointer = QCursor::pos();
    plistDict* place = App()
                           .prefs->root()
                           ->child(QStringLiteral("WindowLocations"))
                           ->child(QStringLiteral("PerformanceScores"));
    place->SetInteger(QStringLiteral("Top"), pointer.y() - 200);
    place->SetInteger(QStringLiteral("Left"), pointer.x() + 50);
}

}  // namespace

// The page body the page builder left in the handover file goes into the page template
// and into the view; without a file nothing changes.
void ModelWindow::LoadDetails() {
    const std::optional<QString> details = specsheet::TakePageHandover();
    if (!details) {
        return;
    }
    const QString page =
        specsheet::ModelWindowPage(App().compareTemplate, *details, shell::isDarkAppearance());
    ModelView->LoadHTML(page, QUrl(InfoWindowMethods::IWPathToImages).toLocalFile());
    ModelView->setEnabled(true);
}

// Web links go to the browser, the sheet's own links open a model or the benchmarks;
// anything else (the page's own load) goes ahead.
bool ModelWindow::ModelView_CancelLoad(const QUrl& url) {
    const QString address = url.toString();
    if (startsWith(address, "http://") || startsWith(address, "https:/")) {
        shell::openWebAddress(url);
        return true;
    }
    if (!startsWith(address, "vltx://")) {
        return false;
    }
    const QString target = address.mid(kLinkScheme.size());
    if (target.compare(QLatin1String("OpenBenchmarks"), Qt::CaseInsensitive) == 0) {
        storeBenchmarkWindowPlace();
        App().OpenPerformanceWindow(windowTitle(), ModelCategory, ModelIndex);
    } else {
        InfoWindowMethods::OpenModelByType(QStringLiteral("UUID"), target);
    }
    return true;
}

// A new page has none of the matches recorded on the last one.
void ModelWindow::ModelView_DocumentComplete() {
    ModelView->PreparePage(MVScrollPosition);
}

void ModelWindow::SearchStart(const QString& term) {
    ModelView->SearchFromField(term);
}

void ModelWindow::SearchCleared() {
    ChangeViews(LastView);
}

void ModelWindow::PushButton1_Action() {
    MainToolbar->SearchField->setText(QString());
}

// The search field takes the typing unless the window shows its notes.
bool ModelWindow::_FileFind_Action() {
    if (LastView.compare(QLatin1String("Notes"), Qt::CaseInsensitive) != 0) {
        MainToolbar->SearchField->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool ModelWindow::_FileFindNext_Action() {
    ModelView->FindStep(MainToolbar->SearchField->text(), true);
    return true;
}

bool ModelWindow::_FileFindPrevious_Action() {
    ModelView->FindStep(MainToolbar->SearchField->text(), false);
    return true;
}
