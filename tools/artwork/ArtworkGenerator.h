#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include "CatalogSources.h"
#include "ContactSheet.h"

namespace artwork {

struct GeneratorOptions {
    QString resources;     // the resources/ folder to write into
    QString packaging;     // the packaging/ folder, empty to skip the application icons
    QStringList catalogs;  // catalog source folders
    QString contactSheet;  // where to write the contact sheet, empty for none
    bool chimes = true;    // encode the chimes (needs gst-launch-1.0)
    bool prune = false;    // remove model pictures that no catalog names any more
};

// Writes every picture, symbol, chime and segment definition from the catalog sources.
class ArtworkGenerator {
  public:
    explicit ArtworkGenerator(GeneratorOptions options);

    // Returns the process exit code: 0 when everything was written.
    int run();

  private:
    void writeModelPictures(const CatalogSources& sources);
    void writeStatusPictures(const CatalogSources& sources);
    void writeFlags();
    void writeSidebarPictures();
    void writeInterfacePictures();
    void writeSymbols();
    void writeChimes(const CatalogSources& sources);
    void writeTemplates(const CatalogSources& sources);
    void writeApplicationIcons();
    void pruneModelPictures();

    bool safeName(const QString& name, const QString& what);
    void savePicture(const QImage& image, const QString& relativePath, const QString& section,
                     bool onSheet = true);
    void saveText(const QByteArray& data, const QString& relativePath);
    void fail(const QString& message);

    GeneratorOptions options_;
    QList<SheetEntry> sheet_;
    QSet<QString> written_;
    int failures_ = 0;
};

}  // namespace artwork
