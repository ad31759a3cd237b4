#include "platform/PrintQueue.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

PrintQueue::Submitter& replacement() {
    static PrintQueue::Submitter submitter;
    return submitter;
}

QString lpProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("lp"));
}

QString sidesOption(PrintJob::Sides sides) {
    switch (sides) {
        case PrintJob::Sides::OneSided:
            return QStringLiteral("sides=one-sided");
        case PrintJob::Sides::TwoSidedLongEdge:
            return QStringLiteral("sides=two-sided-long-edge");
        case PrintJob::Sides::TwoSidedShortEdge:
            return QStringLiteral("sides=two-sided-short-edge");
        case PrintJob::Sides::PrinterDefault:
            break;
    }
    return QString();
}

void submitToLp(const PrintJob& job, PrintQueue::Finished finished) {
    auto* lp = new QProcess;
    QObject::connect(lp, &QProcess::errorOccurred, lp, [lp, finished](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            lp->deleteLater();
            finished(false);
        }
    });
    QObject::connect(lp, &QProcess::finished, lp,
                     [lp, finished](int exitCode, QProcess::ExitStatus status) {
                         lp->deleteLater();
                         finished(status == QProcess::NormalExit && exitCode == 0);
                     });
    lp->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lp->setStandardOutputFile(QProcess::nullDevice());
    lp->start(lpProgram(), PrintQueue::lpArguments(job));
}

}  // namespace

bool PrintQueue::available() {
    return replacement() || !lpProgram().isEmpty();
}

void PrintQueue::submit(const PrintJob& job, Finished finished) {
    if (replacement()) {
        replacement()(job, std::move(finished));
    } else {
        submitToLp(job, std::move(finished));
    }
}

void PrintQueue::setSubmitter(Submitter submitter) {
    replacement() = std::move(submitter);
}

QStringList PrintQueue::lpArguments(const PrintJob& job) {
    QStringList arguments;
    if (!job.printerName.isEmpty()) {
        arguments << QStringLiteral("-d") << job.printerName;
    }
    if (!job.title.isEmpty()) {
        arguments << QStringLiteral("-t") << job.title;
    }
    if (job.copies > 1) {
        arguments << QStringLiteral("-n") << QString::number(job.copies);
        if (job.collate) {
            arguments << QStringLiteral("-o") << QStringLiteral("collate=true");
        }
    }
    if (const QString sides = sidesOption(job.sides); !sides.isEmpty()) {
        arguments << QStringLiteral("-o") << sides;
    }
    if (job.grayscale) {
        arguments << QStringLiteral("-o") << QStringLiteral("print-color-mode=monochrome");
    }
    // An absolute path never reads as an option.
    arguments << QFileInfo(job.pdfFile).absoluteFilePath();
    return arguments;
}

}  // namespace platform
