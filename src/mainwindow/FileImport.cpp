// File > Import My Model...: the chosen file is recognised and handed to the import window.
#include <QFileInfo>
#include <QThread>
#include <exception>

#include "app/Application.h"
#include "mainwindow/ImportRecognition.h"
#include "mainwindow/MainWindow.h"
#include "seams/Seams.h"
#include "shell/AlertDialogs.h"

bool MainWindow::_FileImport_Action() {
    if (importReading_) {
        return true;
    }
    const QString file = App().VXOpenFile();
    if (file.isEmpty()) {
        return true;
    }
    if (QFileInfo(file).size() <= mainwindow::kImportForegroundSize) {
        handOverImport(mainwindow::RecognizeImportFile(file));
    } else {
        recognizeImport(file);
    }
    return true;
}

// A large file is read and parsed on a thread of its own, under the import sheet's progress
// page; the hand-over follows on the main thread, unless the window has closed meanwhile.
void MainWindow::recognizeImport(const QString& file) {
    importReading_ = true;
    seams::registry().ImportReading(true);
    auto result = std::make_shared<std::optional<seams::ImportRequest>>();
    QThread* reader = QThread::create([file, result] {
        try {
            *result = mainwindow::RecognizeImportFile(file);
        } catch (const std::exception& error) {
            Application::Event_UnhandledException(QString::fromUtf8(error.what()));
        }
    });
    connect(reader, &QThread::finished, this, [this, result] {
        importReading_ = false;
        if (!*result) {
            seams::registry().ImportReading(false);
        }
        handOverImport(*result);
    });
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    reader->start();
}

// The document of an own export or a Remote Desktop list becomes App.exportModel, which
// those imports read; the other kinds leave it as it was.
void MainWindow::handOverImport(const std::optional<seams::ImportRequest>& request) {
    if (!request) {
        AlertDialogs::AWImportError();
        return;
    }
    if (request->importFileType == QLatin1String("Vellotrix") ||
        request->importFileType == QLatin1String("RemoteDesktopList")) {
        App().exportModel = request->document;
    }
    seams::registry().ImportWindow(*request);
}
