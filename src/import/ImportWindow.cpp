#include "import/ImportWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "app/Application.h"
#include "import/CollectionImport.h"
#include "kit/Canvas.h"
#include "kit/Fonts.h"
#include "kit/PagePanel.h"
#include "kit/Timer.h"
#include "mymodels/VXUserData.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"
#include "shell/ResourcePictures.h"
#include "store/plist.h"

namespace {

constexpr int Width = 457;
constexpr int ConfirmationHeight = 137;
constexpr int ProgressHeight = 85;
constexpr int WatchdogMs = 30000;
constexpr int HandBackPollMs = 20;

QPointer<ImportWindow>& openSheet() {
    static QPointer<ImportWindow> sheet;
    return sheet;
}

QLabel* boldLabel(const QString& text, QWidget* page, const QRect& frame) {
    auto* label = new QLabel(text, page);
    label->setFont(kit::pixelFont(13, true));
    label->setGeometry(frame);
    return label;
}

}  // namespace

ImportWindow* ImportWindow::Instance(QWidget* window) {
    if (!openSheet()) {
        openSheet() = new ImportWindow(window);
    }
    return openSheet();
}

ImportWindow* ImportWindow::ExistingInstance() {
    return openSheet();
}

ImportWindow::ImportWindow(QWidget* window) : kit::Sheet(window) {
    setWindowTitle(QString());
    setFixedSize(Width, ConfirmationHeight);
    refreshPause_.emplace();
    RunSystemProfileImport = new kit::Timer(HandBackPollMs, kit::Timer::Mode::Off, this);
    Timer1 = new kit::Timer(WatchdogMs, kit::Timer::Mode::Off, this);
    PagePanel1 = new kit::PagePanel(2, this);
    PagePanel1->setGeometry(0, 0, 455, 136);
    createConfirmationPage();
    createProgressPage();
    connect(Timer1, &kit::Timer::Action, this, &ImportWindow::Timer1_Action);
    connect(RunSystemProfileImport, &kit::Timer::Action, this,
            &ImportWindow::RunSystemProfileImport_Action);
    connect(PagePanel1, &QStackedWidget::currentChanged, this, &ImportWindow::PagePanel1_Change);
}

void ImportWindow::createConfirmationPage() {
    QWidget* page = PagePanel1->page(ConfirmationPage);
    countLabel = boldLabel(QStringLiteral("Do you want to import these entries to My Models?"),
                           page, QRect(96, 20, 338, 20));
    Canvas1 = new kit::Canvas(page);
    Canvas1->setGeometry(20, 20, 64, 64);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    connect(Canvas1, &kit::Canvas::Paint, this,
            [this](QPainter& g) { g.drawPixmap(Canvas1->rect(), VellotrixIconLarge()); });
    ImportDuplicatesCheckbox =
        new QCheckBox(QStringLiteral("Import entries with duplicate serial numbers"), page);
    ImportDuplicatesCheckbox->setGeometry(96, 52, 338, 20);
    PushButton2 = new QPushButton(QStringLiteral("Cancel"), page);
    PushButton2->setGeometry(265, 93, 80, 22);
    PushButton2->setAutoDefault(false);
    PushButton1 = new QPushButton(QStringLiteral("Import"), page);
    PushButton1->setGeometry(357, 93, 80, 22);
    PushButton1->setDefault(true);
    setTabOrder(ImportDuplicatesCheckbox, PushButton2);
    setTabOrder(PushButton2, PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &ImportWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &ImportWindow::PushButton2_Action);
}

void ImportWindow::createProgressPage() {
    QWidget* page = PagePanel1->page(ProgressPage);
    status = boldLabel(QStringLiteral("Importing..."), page, QRect(20, 20, 336, 20));
    ProgressBar1 = new QProgressBar(page);
    ProgressBar1->setGeometry(20, 42, 414, 25);
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void ImportWindow::Open(const seams::ImportRequest& request, QWidget* window) {
    ImportWindow* sheet = Instance(window);
    const bool ownExport = request.importFileType == QLatin1String("Vellotrix");
    sheet->PagePanel1->setCurrentIndex(ownExport ? ConfirmationPage : ProgressPage);
    sheet->selectedSystemProfile = request.file;
    sheet->setSourceDocument(request.document);
    sheet->report_ = request.report;
    sheet->open();
    sheet->guarded([&] {
        if (ownExport) {
            sheet->ImportFromVellotrix();
        } else if (request.importFileType == QLatin1String("RemoteDesktopList")) {
            sheet->ImportFromRemoteDesktopList();
        } else if (request.importFileType == QLatin1String("RemoteDesktopReport")) {
            sheet->ImportFromRemoteDesktopReport();
        } else if (request.importFileType == QLatin1String("SystemProfiler")) {
            sheet->ImportFromSystemProfile();
        } else {
            sheet->refuseImport();
        }
    });
}

void ImportWindow::ShowReading(QWidget* window) {
    ImportWindow* sheet = Instance(window);
    sheet->PagePanel1->setCurrentIndex(ProgressPage);
    sheet->open();
}

void ImportWindow::CloseReading() {
    if (ImportWindow* sheet = ExistingInstance()) {
        sheet->reject();
    }
}

void ImportWindow::guarded(const std::function<void()>& import) {
    try {
        import();
    } catch (const std::exception&) {
        if (!closed_) {
            refuseImport();
        }
    }
}

void ImportWindow::setSourceDocument(std::shared_ptr<plist> document) {
    source_ = std::move(document);
}

const plist* ImportWindow::sourceDocument() const {
    return source_ ? source_.get() : App().exportModel.get();
}

void ImportWindow::ImportFromVellotrix() {
    PagePanel1->setCurrentIndex(ConfirmationPage);
    const plist* source = sourceDocument();
    const QString question =
        importing::ConfirmationText(source ? importing::ExportedEntryCount(source->root()) : 0);
    countLabel->setText(question);
    // The question stays whole on its one line, in a smaller size where it must.
    countLabel->setFont(kit::pixelFont(
        kit::fittingPixelSize(kit::pixelFont(13, true), question, countLabel->size(), 13), true));
}

void ImportWindow::PagePanel1_Change(int page) {
    setFixedSize(Width, page == ConfirmationPage ? ConfirmationHeight : ProgressHeight);
}

void ImportWindow::PushButton1_Action() {
    guarded([this] { VellotrixImport(); });
}

void ImportWindow::PushButton2_Action() {
    reject();
}

// The watchdog: an import that has not ended is reported, unless its worker still runs.
void ImportWindow::Timer1_Action() {
    if (closed_) {
        return;
    }
    if (LoadSystemProfile.running()) {
        Timer1->setMode(kit::Timer::Mode::Single);
        return;
    }
    AlertDialogs::AWImportError();
    reject();
}

void ImportWindow::refuseImport() {
    AlertDialogs::AWImportError();
    reject();
}

void ImportWindow::finishCountedImport(const std::optional<importing::ImportedEntries>& entries,
                                       qint64 items) {
    if (entries) {
        ProgressBar1->setMaximum(int(items));
        ProgressBar1->setValue(ProgressBar1->value() + int(items));
    }
    finishImport(entries);
}

void ImportWindow::finishImport(const std::optional<importing::ImportedEntries>& entries) {
    if (!entries || !VXUserData::MyModels) {
        refuseImport();
        return;
    }
    importing::AppendToCollection(VXUserData::MyModels->root(), *entries);
    appended_ = !entries->empty();
    accept();
}

void ImportWindow::Event_Close() {
    LoadSystemProfile.cancel();
    RunSystemProfileImport->setMode(kit::Timer::Mode::Off);
    Timer1->setMode(kit::Timer::Mode::Off);
    if (appended_ && VXUserData::SaveUserDataModels() == VXUserData::SaveResult::Failed) {
        AlertDialogs::AWMyModelSaveFailed(parentWidget());
    }
    refreshPause_.reset();
    if (appended_ && seams::registry().reselectMainWindowLists) {
        seams::registry().reselectMainWindowLists();
    }
}

void ImportWindow::done(int result) {
    if (!closed_) {
        closed_ = true;
        if (openSheet() == this) {
            openSheet() = nullptr;
        }
        Event_Close();
        deleteLater();
    }
    kit::Sheet::done(result);
}
