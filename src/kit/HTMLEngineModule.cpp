#include "kit/HTMLEngineModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace kit {
namespace {

QtMessageHandler previousMessageHandler = nullptr;

// Loaded after the application object, the engine warns that it would rather have been
// set up before it. It works as well, and the program's start does not pay for it.
void withoutLateSetUpWarnings(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    static const QLatin1String lateSetUpWarnings[] = {
        QLatin1String("Qt WebEngine seems to be initialized from a plugin"),
        QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before"),
        QLatin1String("QtWebEngineQuick::initialize() called with")};
    for (const QLatin1String& warning : lateSetUpWarnings) {
        if (type == QtWarningMsg && message.startsWith(warning)) {
            return;
        }
    }
    previousMessageHandler(type, context, message);
}

HTMLEngineModule loadModule(const QList<QByteArray>& linkSchemes) {
    QLibrary library(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/vellotrix-webengine"));
    HTMLEngineModule module;
    previousMessageHandler = qInstallMessageHandler(withoutLateSetUpWarnings);
    const auto setUp = reinterpret_cast<SetUpHTMLEngine>(library.resolve(kSetUpHTMLEngineSymbol));
    if (setUp != nullptr) {
        setUp(linkSchemes);
        module.create =
            reinterpret_cast<CreateHTMLEngine>(library.resolve(kCreateHTMLEngineSymbol));
    }
    qInstallMessageHandler(previousMessageHandler);
    if (module.create == nullptr) {
        module.error = library.errorString();
    }
    return module;
}

}  // namespace

const HTMLEngineModule& htmlEngineModule(const QList<QByteArray>& linkSchemes) {
    static const HTMLEngineModule module = loadModule(linkSchemes);
    return module;
}

}  // namespace kit
