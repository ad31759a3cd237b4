#include "app/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTimer>

#include "app/ProductName.h"
#include "app/VellotrixUpdate.h"
#include "catalogtool/CatalogOutput.h"
#include "catalogtool/LineEncipherer.h"
#include "mymodels/VXUserData.h"
#include "platform/Folders.h"
#include "platform/Updater.h"
#include "program/ConnectProgram.h"
#include "seams/Seams.h"
#include "store/CatalogCipher.h"
#include "store/RememberedState.h"
#include "support/FixtureCatalog.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

int argumentCount = 1;
char programName[] = "app_tests";
char* arguments[] = {programName, nullptr};

const QString kIdentityKeyLine = QStringLiteral("<key>DatabaseCheck</key>");

}  // namespace

QString useFixtureResourcesCopy() {
    const QString copy = TestEnvironment::temporaryFolder() + QStringLiteral("/Resources");
    QDir().mkpath(copy);
    const QDir source(fixtureResources());
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::copy(source.filePath(name), copy + u'/' + name);
    }
    qputenv("VELLOTRIX_RESOURCES", copy.toUtf8());
    return copy;
}

void setCatalogIdentity(const QString& catalogPath, const std::optional<QString>& identity) {
    InfoWindowMethods::CreateCatalogCipher();
    const catalogtool::LineEncipherer encipherer(InfoWindowMethods::CatalogKey());
    QStringList plain;
    for (const QString& line : catalogtool::readTextLines(catalogPath)) {
        plain.append(InfoWindowMethods::VXProcessDB(line));
    }
    const qsizetype at = plain.indexOf(
        QRegularExpression(QStringLiteral("\\s*") + QRegularExpression::escape(kIdentityKeyLine)));
    ASSERT_GE(at, 0);
    if (identity) {
        plain[at + 1] = QStringLiteral("\t<string>%1</string>").arg(*identity);
    } else {
        plain.remove(at, 2);
    }
    QByteArray enciphered;
    for (const QString& line : plain) {
        enciphered += encipherer.encipher(line) + '\n';
    }
    writeTextFile(catalogPath, enciphered);
}

void writeTextFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePreferences(const QByteArray& rootEntries) {
    // The document reader takes one element per line, as property-list files are written.
    QByteArray entries = rootEntries;
    entries.replace("><", ">\n<");
    writeTextFile(platform::Folders::preferencesFile(),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                  "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                  "<plist version=\"1.0\">\n<dict>\n" +
                      entries + "\n</dict>\n</plist>\n");
}

void AppTest::SetUp() {
    seams::registry().MainWindow = [this]() -> kit::Window* {
        if (!mainWindow_) {
            mainWindow_ = new kit::Window;
            mainWindow_->setWindowTitle(QString::fromLatin1(app::kProductName));
            mainWindow_->resizeContent(900, 600);
            QObject::connect(mainWindow_, &kit::Window::Close, mainWindow_, [this] {
                mainWindow_->deleteLater();
                mainWindow_ = nullptr;
            });
        }
        return mainWindow_;
    };
    InfoWindowMethods::SearchRecentStrings.clear();
    VXUserData::MyModels.reset();
    VellotrixUpdate::VXUpdate.reset();
    platform::Updater::setLoadable(true);
    useFixtureResourcesCopy();
}

void AppTest::TearDown() {
    delete mainWindow_.data();
    instance_.reset();
    seams::clearAllSeams();
    kit::Window::setMenuBarFactory({});
    app_.reset();
    platform::Updater::setLoadable(true);
}

Application& AppTest::app() {
    if (!app_) {
        app_ = std::make_unique<Application>(argumentCount, arguments);
    }
    return *app_;
}

void AppTest::restart() {
    app_.reset();
    InfoWindowMethods::SearchRecentStrings.clear();
    VXUserData::MyModels.reset();
    app();
}

void AppTest::open() {
    app().Event_Open();
}

int AppTest::openAndRunUntilQuit() {
    Application& application = app();
    QMetaObject::invokeMethod(&application, &Application::Event_Open, Qt::QueuedConnection);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

void AppTest::finishLoading() {
    app().JoinLoaderThreads();
    app().MainWindowTimer_Action();
}

void AppTest::connectProgram() {
    app();
    instance_ = std::make_unique<app::SingleInstance>();
    program::ConnectProgram(*instance_);
}

// The window is built ahead of the tick that shows it.
bool AppTest::waitForMainWindow() {
    return waitUntil([this] {
        return app().CheckIfMainWindowIsOpen() && mainWindow_ && mainWindow_->isVisible();
    });
}

}  // namespace test
