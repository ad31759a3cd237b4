#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "import/ImportedEntry.h"
#include "import/RemoteDesktopReport.h"
#include "import/SystemProfileLoad.h"
#include "kit/Sheet.h"
#include "mymodels/VXCloud.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class plist;

namespace kit {
class Canvas;
class PagePanel;
class Timer;
}  // namespace kit

namespace seams {
struct ImportRequest;
}

// The import sheet on the main window: a confirmation page for the program's own export
// files, a progress page for every import. An import builds its new entries apart and
// appends them in one step; a file it cannot read adds nothing and is reported. One sheet
// at most; closing it saves My Models when something was added.
class ImportWindow : public kit::Sheet {
    Q_OBJECT

  public:
    enum Page { ConfirmationPage = 0, ProgressPage = 1 };

    // The open sheet, or a new one on the window (not yet shown).
    static ImportWindow* Instance(QWidget* window);
    static ImportWindow* ExistingInstance();
    // What File > Import hands over: the page of the kind, the file, the sheet shown on
    // the window, then the import of the kind.
    static void Open(const seams::ImportRequest& request, QWidget* window);
    // While File > Import reads a large file: the sheet on its progress page, shown at once,
    // which Open then takes over; CloseReading closes it when the file gave no import.
    static void ShowReading(QWidget* window);
    static void CloseReading();

    // The System Information report's intake, on a thread of its own, and the timer that
    // takes its result back on the main thread.
    importing::SystemProfileLoader LoadSystemProfile;
    kit::Timer* RunSystemProfileImport;
    kit::Timer* Timer1;
    kit::PagePanel* PagePanel1;
    QLabel* countLabel;
    kit::Canvas* Canvas1;
    QCheckBox* ImportDuplicatesCheckbox;
    QPushButton* PushButton2;
    QPushButton* PushButton1;
    QProgressBar* ProgressBar1;
    QLabel* status;

    // The file of the kinds that read it themselves.
    QString selectedSystemProfile;
    // The Remote Desktop report's lines and cells, as last read.
    importing::ReportTable ARDList;

    // The document File > Import parsed of an own export file or a Remote Desktop list
    // (App.exportModel when none is given).
    void setSourceDocument(std::shared_ptr<plist> document);

    void ImportFromVellotrix();
    void VellotrixImport();
    void ImportFromRemoteDesktopList();
    void ImportFromRemoteDesktopReport();
    void ImportFromSystemProfile();
    void SystemProfileImport();

    void PagePanel1_Change(int page);
    void PushButton1_Action();
    void PushButton2_Action();
    void Timer1_Action();
    void RunSystemProfileImport_Action();
    void Event_Close();

    void done(int result) override;

  private:
    explicit ImportWindow(QWidget* window);
    void createConfirmationPage();
    void createProgressPage();
    const plist* sourceDocument() const;
    // Appends the entries and closes, or reports the file and closes having added nothing.
    void finishImport(const std::optional<importing::ImportedEntries>& entries);
    // The same after moving the progress bar over the items gone through.
    void finishCountedImport(const std::optional<importing::ImportedEntries>& entries,
                             qint64 items);
    void refuseImport();
    // Runs an import; one that throws is refused like an unreadable file.
    void guarded(const std::function<void()>& import);

    std::shared_ptr<plist> source_;
    // The report File > Import read, which the intake takes over in place of the file.
    QByteArray report_;
    bool appended_ = false;
    bool closed_ = false;
    std::optional<VXCloud::RefreshPause> refreshPause_;
};
