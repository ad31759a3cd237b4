#include "ModelWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "app/Application.h"
#include "app/PagePaths.h"
#include "kit/WindowList.h"
#include "mymodels/UserDataHost.h"
#include "platform/DesktopServices.h"
#include "platform/Screens.h"
#include "seams/Seams.h"
#include "specsheet/PageHandover.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/RememberedState.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

class FakeChimePlayer : public ChimePlayer {
  public:
    explicit FakeChimePlayer(std::shared_ptr<ChimeCalls> calls) : calls_(std::move(calls)) {}
    void play(const QString& filePath, int volume) override {
        calls_->calls
            << QStringLiteral("play %1 %2").arg(QFileInfo(filePath).fileName()).arg(volume);
    }
    void stop() override { calls_->calls << QStringLiteral("stop"); }

  private:
    std::shared_ptr<ChimeCalls> calls_;
};

QString shippedTemplate() {
    QFile file(TestEnvironment::buildResources() + QStringLiteral("/modelTemplate.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

void ModelWindowTest::SetUp() {
    resources_ = TestEnvironment::temporaryFolder() + QStringLiteral("/Resources");
    QDir().mkpath(resources_ + QStringLiteral("/Images/Models128"));
    qputenv("VELLOTRIX_RESOURCES", resources_.toUtf8());
    writeDefinition(
        QStringLiteral("spectemplate-test-ipad.xml"),
        {QStringLiteral("General"), QStringLiteral("Connections"), QStringLiteral("History")});
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 80, 40));
    picture.save(resources_ + QStringLiteral("/Images/Models128/test-icon.png"));
    picture.save(resources_ + QStringLiteral("/Images/test-hero.png"));

    const QString folder = TestEnvironment::temporaryFolder();
    App().prefs = std::make_unique<plist>(folder + QStringLiteral("/preferences.plist"));
    App().prefs->root()->AddArray(QStringLiteral("History"));
    mymodels::userDataHost().resources =
        std::make_unique<plist>(folder + QStringLiteral("/vellotrix.db"));
    catalog_ = std::make_unique<plist>(folder + QStringLiteral("/catalog.plist"));
    appServices().database = catalog_.get();
    InfoWindowMethods::VXLoadAllCategories();
    App().compareTemplate = shippedTemplate();
    InfoWindowMethods::IWPathToImages =
        QUrl::fromLocalFile(resources_ + QStringLiteral("/Images")).toString();
    InfoWindowMethods::SearchRecentStrings.clear();

    seams::registry().IWBuildModel = [this](const QString& category, qint64 index,
                                            const QString& segment) {
        builds_ << QStringLiteral("%1 %2 %3").arg(category).arg(index).arg(segment);
        specsheet::WritePageHandover(
            QStringLiteral("<div id=\"infowindow\" class=\"panel\"><h2>%1</h2><table "
                           "class=\"specTable\"><tr><td class=\"specValue\">%2 model %3 "
                           "page</td></tr></table></div>")
                .arg(segment, category)
                .arg(index));
    };
    seams::registry().PerformanceResults4 = [this](const QString& category, qint64 index) {
        requests_ << QStringLiteral("PerformanceResults4 %1 %2").arg(category).arg(index);
    };
    ChimePlayer::setFactory([calls = chimes_] { return std::make_unique<FakeChimePlayer>(calls); });
    platform::DesktopServices::setOpener([this](const QUrl& url) {
        opened_ << url;
        return true;
    });
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{{QRect(0, 0, 1920, 1200), QRect(0, 25, 1920, 1175)}};
    });
}

void ModelWindowTest::TearDown() {
    for (kit::Window* window : kit::WindowList::windows()) {
        delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    seams::registry().NewMyModelWindow = nullptr;
    ChimePlayer::setFactory({});
    platform::DesktopServices::setOpener({});
    platform::Screens::setSource({});
    appServices().database = nullptr;
    App().prefs.reset();
    mymodels::userDataHost().resources.reset();
    catalog_.reset();
    qunsetenv("VELLOTRIX_OS_VERSION");
}

plistDict* ModelWindowTest::addModel(const QString& category, Fields fields) {
    plistDict* root = catalog_->root();
    if (!root->Exists(category)) {
        root->AddArray(category);
    }
    plistDict* records = root->child(category);
    records->AppendDict();
    const qint64 index = records->count() - 1;
    plistDict* record = records->index(index);
    record->SetString(QStringLiteral("TemplateFile"), QStringLiteral("spectemplate-test.xml"));
    record->SetString(QStringLiteral("UUID"), QStringLiteral("00000000-0000-4000-8000-%1%2")
                                                  .arg(qHash(category) % 1000000, 6, 10, QChar('0'))
                                                  .arg(index, 6, 10, QChar('0')));
    for (const auto& [key, value] : fields) {
        record->SetString(key, value);
    }
    return record;
}

void ModelWindowTest::writeDefinition(const QString& fileName, const QStringList& titles) {
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (const QString& title : titles) {
        text += "\t<dict>\n\t\t<key>Title</key>\n\t\t<string>" + title.toUtf8() +
                "</string>\n\t</dict>\n";
    }
    text += "</array>\n</plist>\n";
    writeResource(QStringLiteral("Templates/") + fileName, text);
}

void ModelWindowTest::writeResource(const QString& relativePath, const QByteArray& content) {
    const QString path = resources_ + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

plistDict* ModelWindowTest::prefs() const {
    return App().prefs->root();
}

ModelWindow* ModelWindowTest::open(const QString& category, qint64 index) {
    plistDict* record = ModelWindow::catalogRecord(category, index);
    App().OpenInfoWindow(
        record != nullptr ? record->GetString(QStringLiteral("ModelName")) : QStringLiteral("?"),
        category, index);
    return qobject_cast<ModelWindow*>(kit::WindowList::frontmost());
}

ModelWindow* ModelWindowTest::windowTitled(const QString& title) {
    ModelWindow* found = nullptr;
    for (kit::Window* window : kit::WindowList::windows()) {
        if (auto* modelWindow = qobject_cast<ModelWindow*>(window);
            modelWindow != nullptr && modelWindow->windowTitle() == title) {
            EXPECT_EQ(found, nullptr) << "two windows titled " << title.toStdString();
            found = modelWindow;
        }
    }
    return found;
}

bool ModelWindowTest::waitForPage(ModelWindow* window, const QString& text) {
    return waitUntil([window, text] { return window->ModelView->MVContent.contains(text); }, 60000);
}

QVariant ModelWindowTest::evaluate(ModelWindow* window, const QString& script) {
    QVariant result;
    bool done = false;
    window->ModelView->EvaluateJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    waitUntil([&] { return done; }, 60000);
    return result;
}

}  // namespace test
