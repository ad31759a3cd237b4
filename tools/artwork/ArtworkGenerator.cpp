#include "ArtworkGenerator.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <utility>

#include "ChimeEncoder.h"
#include "ChimeSynth.h"
#include "DeviceClassifier.h"
#include "DeviceRenderer.h"
#include "Flags.h"
#include "InterfaceArt.h"
#include "SegmentTemplates.h"
#include "SidebarArt.h"
#include "StatusArt.h"
#include "SvgPathWriter.h"
#include "SymbolPaths.h"

namespace artwork {
namespace {

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// The name of a picture's double-density file: "@2x" before its first ".png".
QString doubleDensityName(const QString& name) {
    QString result = name;
    const qsizetype at = result.indexOf(QLatin1String(".png"), 0, Qt::CaseInsensitive);
    if (at < 0) {
        return {};
    }
    result.replace(at, 4, QStringLiteral("@2x.png"));
    return result;
}

const QSize kPhoto(200, 150);
const QString kNewDevice = QStringLiteral("new_device.png");

}  // namespace

ArtworkGenerator::ArtworkGenerator(GeneratorOptions options) : options_(std::move(options)) {}

int ArtworkGenerator::run() {
    const CatalogSources sources = readCatalogSources(options_.catalogs);
    for (const QString& problem : sources.problems) {
        fail(problem);
    }
    out() << "catalog: " << sources.models.size() << " models, " << sources.colors.size()
          << " colours\n";
    writeModelPictures(sources);
    writeStatusPictures(sources);
    writeFlags();
    writeSidebarPictures();
    writeInterfacePictures();
    writeSymbols();
    writeTemplates(sources);
    if (options_.chimes) {
        writeChimes(sources);
    }
    if (!options_.packaging.isEmpty()) {
        writeApplicationIcons();
    }
    if (options_.prune) {
        pruneModelPictures();
    }
    if (!options_.contactSheet.isEmpty()) {
        const QImage sheet = renderContactSheet(sheet_);
        if (!sheet.save(options_.contactSheet, "PNG")) {
            fail("could not write the contact sheet " + options_.contactSheet);
        }
    }
    out() << written_.size() << " files written, " << failures_ << " problems\n";
    out().flush();
    return failures_ == 0 ? 0 : 1;
}

void ArtworkGenerator::writeModelPictures(const CatalogSources& sources) {
    QSet<QString> icons;
    QSet<QString> photos;
    for (const ModelSource& model : sources.models) {
        const QList<QColor> colours = sources.colorsOf(model);
        if (!model.iconName.isEmpty() && !icons.contains(model.iconName) &&
            safeName(model.iconName, "icon")) {
            icons.insert(model.iconName);
            const DeviceSpec spec = classifyModel(model, colours, model.iconName);
            for (const int size : {128, 64, 32}) {
                savePicture(renderIcon(spec, size),
                            QStringLiteral("Images/Models%1/").arg(size) + model.iconName,
                            "Model icons", size == 128);
            }
        }
        if (!model.imageName.isEmpty() && !photos.contains(model.imageName) &&
            safeName(model.imageName, "image")) {
            photos.insert(model.imageName);
            const DeviceSpec spec = classifyModel(model, colours, model.imageName);
            savePicture(renderPhoto(spec, kPhoto), "Images/" + model.imageName,
                        "Model photographs");
            const QString doubled = doubleDensityName(model.imageName);
            if (!doubled.isEmpty()) {
                savePicture(renderPhoto(spec, kPhoto * 2), "Images/" + doubled, {}, false);
            }
        }
    }
    const DeviceSpec fallback = newDeviceSpec();
    for (const int size : {128, 64, 32}) {
        savePicture(renderIcon(fallback, size),
                    QStringLiteral("Images/Models%1/").arg(size) + kNewDevice, "Model icons",
                    size == 128);
    }
}

void ArtworkGenerator::writeStatusPictures(const CatalogSources& sources) {
    QStringList statuses = standardStatuses();
    for (const ModelSource& model : sources.models) {
        if (!model.supportStatus.isEmpty() && !statuses.contains(model.supportStatus) &&
            safeName(model.supportStatus, "support status")) {
            statuses.append(model.supportStatus);
        }
    }
    for (const QString& status : statuses) {
        savePicture(renderStatus(status, 32), "Images/SupportStatus/" + status + ".png",
                    "Support status");
    }
}

void ArtworkGenerator::writeFlags() {
    for (const QString& code : currencyCodes()) {
        savePicture(renderFlag(code, 16), "Images/Flags16/" + code + ".png", "Flags", false);
        savePicture(renderFlag(code, 32), "Images/Flags32/" + code + ".png", "Flags");
    }
}

void ArtworkGenerator::writeSidebarPictures() {
    for (const NamedPicture& picture : sidebarPictures()) {
        savePicture(picture.image, picture.fileName, "Sidebar and list pictures");
    }
}

void ArtworkGenerator::writeInterfacePictures() {
    for (const NamedPicture& picture : interfacePictures()) {
        savePicture(picture.image, picture.fileName, "Interface pictures");
    }
}

void ArtworkGenerator::writeSymbols() {
    for (const QString& name : symbols::exportedNames()) {
        const QByteArray svg = svgDocument(symbols::path(name));
        saveText(svg, "Symbols/" + name + ".svg");
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) {
            fail("symbol " + name + " does not render");
            continue;
        }
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        sheet_.append({"Symbols", name, image, true});
    }
}

void ArtworkGenerator::writeChimes(const CatalogSources& sources) {
    if (!chimeEncoderAvailable()) {
        fail("gst-launch-1.0 is not installed: the chimes were left as they are");
        return;
    }
    QStringList names = standardChimes();
    for (const ModelSource& model : sources.models) {
        for (const QString& name : {model.startupChime, model.deathChime}) {
            if (!name.isEmpty() && name.compare("None", Qt::CaseInsensitive) != 0 &&
                !names.contains(name) && safeName(name, "chime")) {
                names.append(name);
            }
        }
    }
    QDir().mkpath(options_.resources + "/Chimes");
    for (const QString& name : names) {
        const QString relative = "Chimes/" + name + ".m4a";
        QString error;
        if (encodeChime(synthesiseChime(name), kChimeSampleRate,
                        options_.resources + '/' + relative, &error)) {
            written_.insert(relative);
        } else {
            fail("chime " + name + ": " + error);
        }
    }
}

void ArtworkGenerator::writeTemplates(const CatalogSources& sources) {
    for (const SegmentDefinition& definition : segmentDefinitions(sources.models)) {
        if (safeName(definition.fileName, "template")) {
            saveText(segmentDocument(definition.captions), "Templates/" + definition.fileName);
        }
    }
}

void ArtworkGenerator::writeApplicationIcons() {
    for (const int size : applicationIconSizes()) {
        const QString folder =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(options_.packaging).arg(size);
        QDir().mkpath(folder);
        if (!renderApplicationIcon(size).save(folder + "/vellotrix.png", "PNG")) {
            fail("could not write the application icon of " + QString::number(size));
        }
    }
    sheet_.append({"Application icon", "512", renderApplicationIcon(512), false});
    sheet_.append({"Application icon", "32", renderApplicationIcon(32), false});
    sheet_.append({"Application icon", "16", renderApplicationIcon(16), false});
}

void ArtworkGenerator::pruneModelPictures() {
    const QDir images(options_.resources + "/Images");
    for (const QString& folder : {QStringLiteral("Models128"), QStringLiteral("Models64"),
                                  QStringLiteral("Models32"), QString()}) {
        const QDir dir(images.filePath(folder));
        for (const QString& file : dir.entryList({"*.png"}, QDir::Files)) {
            const QString relative = QDir(options_.resources).relativeFilePath(dir.filePath(file));
            if (!written_.contains(relative)) {
                QFile::remove(dir.filePath(file));
                out() << "removed " << relative << '\n';
            }
        }
    }
}

bool ArtworkGenerator::safeName(const QString& name, const QString& what) {
    if (name.contains('/') || name.contains('\\') || name.contains(QLatin1String(".."))) {
        fail("refused " + what + " name \"" + name + "\": it leaves its folder");
        return false;
    }
    return true;
}

void ArtworkGenerator::savePicture(const QImage& image, const QString& relativePath,
                                   const QString& section, bool onSheet) {
    const QString path = options_.resources + '/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG", 0) || !file.commit()) {
        fail("could not write " + relativePath);
        return;
    }
    written_.insert(relativePath);
    if (onSheet && !section.isEmpty()) {
        sheet_.append({section, QFileInfo(relativePath).completeBaseName(), image, false});
    }
}

void ArtworkGenerator::saveText(const QByteArray& data, const QString& relativePath) {
    const QString path = options_.resources + '/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        fail("could not write " + relativePath);
        return;
    }
    written_.insert(relativePath);
}

void ArtworkGenerator::fail(const QString& message) {
    ++failures_;
    err() << "artwork: " << message << '\n';
    err().flush();
}

}  // namespace artwork
