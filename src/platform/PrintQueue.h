#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// A PDF file for a printer, with what the person chose in the print panel.
struct PrintJob {
    enum class Sides { PrinterDefault, OneSided, TwoSidedLongEdge, TwoSidedShortEdge };

    QString pdfFile;
    QString printerName;  // empty: the default printer
    QString title;        // empty: the print system names the job
    int copies = 1;
    bool collate = false;
    Sides sides = Sides::PrinterDefault;
    bool grayscale = false;
};

// Hands PDF files to the system's print queue (the CUPS `lp` command). Tests put their own
// submitter in place.
class PrintQueue {
  public:
    using Finished = std::function<void(bool accepted)>;
    using Submitter = std::function<void(const PrintJob& job, Finished finished)>;

    // Whether there is a print queue to take PDF files.
    static bool available();
    // Submits the job; `finished` is called later, once the queue has taken a copy of the
    // file (the file may be removed then) or has refused it.
    static void submit(const PrintJob& job, Finished finished);
    // An empty submitter restores the system's.
    static void setSubmitter(Submitter submitter);

    static QStringList lpArguments(const PrintJob& job);
};

}  // namespace platform
