#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <functional>

#include "platform/PrintQueue.h"

class QPrinter;

namespace kit {

// Where a print goes, read from the printer as the print starts: the pages as laid out on
// its paper, and either the PDF file the print panel named or a job for a printer of the
// system's print queue.
struct PrintDestination {
    QPageLayout layout;
    QPageRanges pages;  // empty: every page
    bool toFile = false;
    QString pdfFile;         // with toFile: the print is this file
    platform::PrintJob job;  // otherwise: the printer's job, its file still to come

    static PrintDestination of(const QPrinter& printer);
};

// Puts the PDF of a print where it goes and then tells whether it got there: at once for a
// file, once the print queue has taken it for a printer. An empty PDF (the page could not
// be printed) goes nowhere.
void deliverPrint(const PrintDestination& destination, const QByteArray& pdf,
                  std::function<void(bool delivered)> finished);

}  // namespace kit
