#include "SheetFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <functional>

#include "specsheet/ModelPage.h"
#include "specsheet/PageBuilder.h"
#include "specsheet/PageGroups.h"
#include "specsheet/PageHandover.h"
#include "specsheet/PageStream.h"
#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPictures.h"
#include "store/AppServices.h"
#include "store/EditionFlag.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace sheettest {

namespace {

std::unique_ptr<plist> emptyDocument(const QString& name) {
    return std::make_unique<plist>(test::TestEnvironment::temporaryFolder() + "/" + name);
}

void setFields(plistDict* node, Fields fields) {
    for (const auto& [key, value] : fields) {
        node->SetString(key, value);
    }
}

}  // namespace

SheetFixture::SheetFixture()
    : catalog_(emptyDocument("catalog.plist")),
      history_(emptyDocument("history.plist")),
      preferences_(emptyDocument("prefs.plist")),
      edition_(InfoWindowMethods::VellotrixMAS) {
    AppServices& services = appServices();
    services.database = catalog_.get();
    services.history = history_.get();
    services.prefs = preferences_.get();
    services.GlobalUseRetinaGraphics = false;
    const QString resources = test::TestEnvironment::temporaryFolder() + "/Resources";
    QDir().mkpath(resources + "/Images");
    qputenv("VELLOTRIX_RESOURCES", resources.toUtf8());
}

SheetFixture::~SheetFixture() {
    AppServices& services = appServices();
    services.database = nullptr;
    services.history = nullptr;
    services.prefs = nullptr;
    services.GlobalUseRetinaGraphics = false;
    InfoWindowMethods::VellotrixMAS = edition_;
}

plistDict* SheetFixture::addModel(const QString& category, Fields fields) {
    plistDict* root = catalog_->root();
    if (!root->Exists(category)) {
        root->AddArray(category);
    }
    plistDict* models = root->child(category);
    models->AppendDict();
    plistDict* record = models->index(models->count() - 1);
    setFields(record, fields);
    return record;
}

plistDict* SheetFixture::addHistory(const QString& uuid, Fields fields) {
    plistDict* entry = history_->root()->child("Index")->child(uuid);
    setFields(entry, fields);
    return entry;
}

plistDict* SheetFixture::catalogRoot() const {
    return catalog_->root();
}

plistDict* SheetFixture::historyRoot() const {
    return history_->root();
}

plistDict* SheetFixture::preferences() const {
    return preferences_->root();
}

void SheetFixture::withoutHistoryDocument() {
    appServices().history = nullptr;
}

void SheetFixture::useRetinaGraphics(bool retina) {
    appServices().GlobalUseRetinaGraphics = retina;
}

QString SheetFixture::imagesFolder() const {
    return specsheet::ImagesFolder();
}

QString SheetFixture::addPicture(const QString& relativePath, int width, int height) {
    const QString path = imagesFolder() + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QByteArray header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    header.resize(24);
    qToBigEndian<quint32>(static_cast<quint32>(width), header.data() + 16);
    qToBigEndian<quint32>(static_cast<quint32>(height), header.data() + 20);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(header);
    return path;
}

QStringList SheetFixture::openPage(const std::function<void()>& write) {
    specsheet::PageStream page;
    write();
    QStringList lines = page.text().split('\n');
    lines.removeLast();
    return lines;
}

QStringList SheetFixture::builtPage(const QString& category, qint64 index, const QString& segment) {
    EXPECT_TRUE(InfoWindowMethods::IWBuildModel(category, index, segment));
    QStringList lines = specsheet::TakePageHandover().value_or(QString()).split('\n');
    lines.removeLast();
    return lines;
}

void expectGolden(const QString& text, const QString& name) {
    const QString path = test::fixturePath("specsheet/" + name);
    if (qEnvironmentVariableIsSet("VX_UPDATE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        return;
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text.toStdString(), golden.readAll().toStdString());
}

QStringList traceOf(const QString& category, qint64 index, const QString& caption) {
    TraceRecorder recorder;
    const plistDict* record = specsheet::CatalogRecord(category, index);
    EXPECT_NE(record, nullptr);
    if (record != nullptr) {
        specsheet::WriteSegment(specsheet::ModelPage(category, index, *record), caption, recorder);
    }
    return recorder.trace;
}

QStringList headingsOf(const QStringList& trace) {
    QStringList headings;
    for (const QString& line : trace) {
        if (line.startsWith("# ")) {
            headings << line.mid(2);
        }
    }
    return headings;
}

QStringList sectionOf(const QStringList& trace, const QString& heading) {
    const qsizetype start = trace.indexOf("# " + heading);
    if (start < 0) {
        return {};
    }
    qsizetype end = start + 1;
    while (end < trace.size() && !trace[end].startsWith("# ")) {
        ++end;
    }
    return trace.mid(start, end - start);
}

}  // namespace sheettest
