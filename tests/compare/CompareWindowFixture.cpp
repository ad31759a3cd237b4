#include "CompareWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "app/Application.h"
#include "app/PagePaths.h"
#include "kit/WindowList.h"
#include "platform/DesktopServices.h"
#include "platform/Screens.h"
#include "seams/Seams.h"
#include "store/AppServices.h"
#include "store/CatalogCategories.h"
#include "store/ComparisonPreference.h"
#include "store/RememberedState.h"
#include "support/TestEnvironment.h"

namespace test {
namespace {

QString shippedTemplate() {
    QFile file(TestEnvironment::buildResources() + QStringLiteral("/modelTemplate.html"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void addModel(plistDict* models, const QString& name, const QString& introduced) {
    models->AppendDict();
    plistDict* record = models->index(models->count() - 1);
    record->SetString(QStringLiteral("ModelName"), name);
    record->SetString(QStringLiteral("UUID"),
                      QStringLiteral("00000000-0000-4000-8000-00000000000%1").arg(models->count()));
    record->SetString(QStringLiteral("AppleFileIcon"), QStringLiteral("test-icon.png"));
    record->SetString(QStringLiteral("Introduction"), introduced);
    record->SetString(QStringLiteral("Processor"), QStringLiteral("Intel Core i5"));
}

}  // namespace

void CompareWindowTest::SetUp() {
    resources_ = TestEnvironment::temporaryFolder() + QStringLiteral("/Resources");
    qputenv("VELLOTRIX_RESOURCES", resources_.toUtf8());
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(200, 80, 40));
    for (const char* folder : {"/Images/Models64", "/Images/Models128"}) {
        QDir().mkpath(resources_ + QLatin1String(folder));
        picture.save(resources_ + QLatin1String(folder) + QStringLiteral("/test-icon.png"));
    }

    const QString folder = TestEnvironment::temporaryFolder();
    App().prefs = std::make_unique<plist>(folder + QStringLiteral("/preferences.plist"));
    catalog_ = std::make_unique<plist>(folder + QStringLiteral("/catalog.plist"));
    catalog_->root()->AddArray(QStringLiteral("iMacs"));
    plistDict* iMacs = catalog_->root()->child(QStringLiteral("iMacs"));
    addModel(iMacs, QStringLiteral("iMac A"), QStringLiteral("August 2011"));
    addModel(iMacs, QStringLiteral("iMac B"), QStringLiteral("October 2012"));
    addModel(iMacs, QStringLiteral("iMac C"), QStringLiteral("March 2013"));
    addModel(iMacs, QStringLiteral("iMac D"), QStringLiteral("June 2014"));
    appServices().database = catalog_.get();
    InfoWindowMethods::VXLoadAllCategories();
    App().compareTemplate = shippedTemplate();
    InfoWindowMethods::IWPathToImages =
        QUrl::fromLocalFile(resources_ + QStringLiteral("/Images")).toString();
    InfoWindowMethods::SearchRecentStrings.clear();

    platform::DesktopServices::setOpener([this](const QUrl& url) {
        opened_ << url;
        return true;
    });
    platform::Screens::setSource([] {
        return std::vector<platform::Screen>{{QRect(0, 0, 1920, 1200), QRect(0, 25, 1920, 1175)}};
    });
}

void CompareWindowTest::TearDown() {
    for (kit::Window* window : kit::WindowList::windows()) {
        delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    seams::registry().OpenInfoWindow = nullptr;
    platform::DesktopServices::setOpener({});
    platform::Screens::setSource({});
    appServices().database = nullptr;
    App().prefs.reset();
    catalog_.reset();
}

void CompareWindowTest::setComparison(const std::vector<qint64>& indices, const QString& category) {
    forget(QStringLiteral("Comparison"));
    prefs()->AddArray(QStringLiteral("Comparison"));
    plistDict* comparison = prefs()->child(QStringLiteral("Comparison"));
    for (const qint64 index : indices) {
        comparison->AppendDict();
        plistDict* entry = comparison->index(comparison->count() - 1);
        entry->SetString(QStringLiteral("ModelCategory"), category);
        entry->SetInteger(QStringLiteral("ModelIndex"), index);
    }
}

Compare* CompareWindowTest::compare(const std::vector<qint64>& indices, const QString& category) {
    setComparison(indices, category);
    seams::Registry& registry = seams::registry();
    EXPECT_TRUE(registry.IWCWBuildComparison(false, store::ComparisonPreference()));
    kit::Window* window = registry.Compare();
    registry.Compare_LoadComparison(window);
    return qobject_cast<Compare*>(window);
}

bool CompareWindowTest::waitForPage(Compare* window, const QString& text) {
    return waitUntil([window, text] { return window->ModelView->MVContent.contains(text); }, 60000);
}

QVariant CompareWindowTest::evaluate(Compare* window, const QString& script) {
    QVariant result;
    bool done = false;
    window->ModelView->EvaluateJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    waitUntil([&] { return done; }, 60000);
    return result;
}

plistDict* CompareWindowTest::iMac(qint64 index) const {
    return catalog_->root()->child(QStringLiteral("iMacs"))->index(index);
}

plistDict* CompareWindowTest::prefs() const {
    return App().prefs->root();
}

void CompareWindowTest::forget(const QString& key) const {
    if (prefs()->Exists(key)) {
        prefs()->Remove(key);
    }
}

plistDict* CompareWindowTest::remembered() const {
    return prefs()->child(QStringLiteral("WindowLocations"))->child(QStringLiteral("Compare"));
}

}  // namespace test
