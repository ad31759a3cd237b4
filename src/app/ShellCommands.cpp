// Running a program with an argument list and waiting for it; never through a shell.
#include <QProcess>

#include "app/Application.h"

namespace {

struct CommandResult {
    bool exitedNormally = false;
    int exitStatus = -1;
    QString output;  // standard output and error output together
};

CommandResult runProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(-1)) {
        return {false, -1, process.errorString()};
    }
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit, process.exitCode(),
            QString::fromLocal8Bit(process.readAll())};
}

}  // namespace

bool Application::RunCommand(const QString& program, const QStringList& arguments) {
    const CommandResult result = runProgram(program, arguments);
    return result.exitedNormally && result.exitStatus == 0;
}

QString Application::RunCommandwithResponse(const QString& program, const QStringList& arguments) {
    return runProgram(program, arguments).output.trimmed();
}
