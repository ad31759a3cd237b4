#pragma once

#include <QString>
#include <QStringList>

#include "kit/ListBox.h"

// The user's links of one catalog model: web addresses, files and folders, stored as the
// array Links ({Name, Location, Type}) of the model's entry in the annotations document.
// Column 0 shows the name, the hidden columns 1 and 2 hold the location and the type; the
// row tag is the icon key. A model whose links were never loaded gets the catalog's
// default links.
class LinksList : public kit::ListBox {
    Q_OBJECT

  public:
    explicit LinksList(QWidget* parent = nullptr);

    // The model's catalog UUID; empty until the first load.
    QString UUID;
    bool UseRetinaGraphics = false;

    // The category and index find the catalog record, read for the default links only.
    void LoadLinks(const QString& category, qint64 index, const QString& modelUUID);
    // Rewrites the stored Links from the rows.
    void SaveLinks();
    // Appends a row for each file or folder, in order, and saves once.
    void Event_DropObject(const QStringList& paths);

    // A path as a shell command line writes it: characters special to the shell escaped
    // with a backslash.
    static QString shellForm(const QString& path);
    // The icon key of a link type ("URL", "File", "Folder"), empty for any other type.
    static QString iconTag(const QString& type);

  private:
    void Event_DoubleClick();
    bool Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize) const;
    bool Event_CellTextPaint(QPainter& g, int row, int column) const;
    void addLink(const QString& name, const QString& location, const QString& type);
    void addDefaultLinks(const QString& category, qint64 index);
};
