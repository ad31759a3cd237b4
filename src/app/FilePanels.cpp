// The import's open panel and the export's save panel, both starting on the Desktop.
#include "app/Application.h"
#include "platform/Folders.h"

QString Application::VXOpenFile() {
    openpanel = kit::FilePanel{QStringLiteral("Import"),
                               platform::Folders::desktop(),
                               {QStringLiteral("xml"), QStringLiteral("spx"),
                                QStringLiteral("plist"), QStringLiteral("txt")},
                               QStringLiteral("test.xml"),
                               QStringLiteral("Vellotrix Exports and Reports")};
    return kit::Prompts::current().openFile(*openpanel);
}

QString Application::VXSaveFile(const QString& suggestedName) {
    savepanel = kit::FilePanel{QStringLiteral("Export"),
                               platform::Folders::desktop(),
                               {QStringLiteral("xml")},
                               suggestedName,
                               QStringLiteral("Vellotrix Export")};
    return kit::Prompts::current().saveFile(*savepanel);
}
