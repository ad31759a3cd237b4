#include "kit/PrintDestination.h"

#include <QDir>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <memory>

#include "platform/Folders.h"

namespace kit {
namespace {

platform::PrintJob::Sides sides(QPrinter::DuplexMode duplex) {
    switch (duplex) {
        case QPrinter::DuplexNone:
            return platform::PrintJob::Sides::OneSided;
        case QPrinter::DuplexLongSide:
            return platform::PrintJob::Sides::TwoSidedLongEdge;
        case QPrinter::DuplexShortSide:
            return platform::PrintJob::Sides::TwoSidedShortEdge;
        case QPrinter::DuplexAuto:
            break;
    }
    return platform::PrintJob::Sides::PrinterDefault;
}

platform::PrintJob jobFor(const QPrinter& printer) {
    platform::PrintJob job;
    job.printerName = printer.printerName();
    job.title = printer.docName();
    job.copies = printer.copyCount();
    job.collate = printer.collateCopies();
    job.sides = sides(printer.duplex());
    job.grayscale = printer.colorMode() == QPrinter::GrayScale;
    return job;
}

bool writeFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.commit();
}

// The print queue reads the file after this returns; the file goes once the queue has
// taken its copy.
void submitToPrintQueue(platform::PrintJob job, const QByteArray& pdf,
                        std::function<void(bool)> finished) {
    const QString folder = platform::Folders::applicationCaches();
    QDir().mkpath(folder);
    auto file = std::make_shared<QTemporaryFile>(folder + QStringLiteral("/print-XXXXXX.pdf"));
    if (!file->open() || file->write(pdf) != pdf.size() || !file->flush()) {
        finished(false);
        return;
    }
    file->close();
    job.pdfFile = file->fileName();
    platform::PrintQueue::submit(
        job, [file, finished = std::move(finished)](bool accepted) { finished(accepted); });
}

}  // namespace

PrintDestination PrintDestination::of(const QPrinter& printer) {
    PrintDestination destination;
    destination.layout = printer.pageLayout();
    if (printer.printRange() == QPrinter::PageRange) {
        destination.pages = printer.pageRanges();
    }
    destination.toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (destination.toFile) {
        destination.pdfFile = printer.outputFileName();
    } else {
        destination.job = jobFor(printer);
    }
    return destination;
}

void deliverPrint(const PrintDestination& destination, const QByteArray& pdf,
                  std::function<void(bool delivered)> finished) {
    if (pdf.isEmpty()) {
        finished(false);
    } else if (destination.toFile) {
        finished(writeFile(destination.pdfFile, pdf));
    } else {
        submitToPrintQueue(destination.job, pdf, std::move(finished));
    }
}

}  // namespace kit
