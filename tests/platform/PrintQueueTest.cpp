#include <gtest/gtest.h>

#include <QDir>

#include "platform/PrintQueue.h"

using platform::PrintJob;
using platform::PrintQueue;

namespace {

TEST(PrintQueueTest, TheJobBecomesTheArgumentsOfLp) {
    PrintJob chosen;
    chosen.pdfFile = QStringLiteral("/tmp/print-1.pdf");
    chosen.printerName = QStringLiteral("Office Laser");
    chosen.title = QStringLiteral("-iMac B");
    chosen.copies = 3;
    chosen.collate = true;
    chosen.sides = PrintJob::Sides::TwoSidedLongEdge;
    chosen.grayscale = true;

    PrintJob oneCopyCollated;
    oneCopyCollated.pdfFile = QStringLiteral("/tmp/print-2.pdf");
    oneCopyCollated.collate = true;
    oneCopyCollated.sides = PrintJob::Sides::OneSided;

    PrintJob shortEdge;
    shortEdge.pdfFile = QStringLiteral("/tmp/print-3.pdf");
    shortEdge.copies = 2;
    shortEdge.sides = PrintJob::Sides::TwoSidedShortEdge;

    PrintJob relative;
    relative.pdfFile = QStringLiteral("-print.pdf");

    const struct {
        PrintJob job;
        QStringList arguments;
    } cases[] = {
        {chosen,
         {"-d", "Office Laser", "-t", "-iMac B", "-n", "3", "-o", "collate=true", "-o",
          "sides=two-sided-long-edge", "-o", "print-color-mode=monochrome", "/tmp/print-1.pdf"}},
        {oneCopyCollated, {"-o", "sides=one-sided", "/tmp/print-2.pdf"}},
        {shortEdge, {"-n", "2", "-o", "sides=two-sided-short-edge", "/tmp/print-3.pdf"}},
        {relative, {QDir::current().absoluteFilePath("-print.pdf")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job.pdfFile.toStdString());
        EXPECT_EQ(PrintQueue::lpArguments(c.job), c.arguments);
    }
}

}  // namespace
