#include "modelwindow/LinksList.h"

#include <QFileInfo>
#include <QMimeData>

#include "BuildSettings.h"
#include "app/Application.h"
#include "modelwindow/ModelAnnotations.h"
#include "shell/InterfaceMethods.h"
#include "shell/SidebarIcons.h"
#include "store/AppServices.h"
#include "store/plist.h"
#include "store/plistDict.h"

namespace {

const QString kLinks = QStringLiteral("Links");
const QString kURL = QStringLiteral("URL");
constexpr int kIconSpace = 20;

bool equalsIgnoringCase(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

LinksList::LinksList(QWidget* parent) : kit::ListBox(3, parent) {
    setColumnWidths(QStringLiteral("100%,0%,0%"));
    setHeaderHidden(true);
    setDefaultRowHeight(20);
    setTextSize(11);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRowsReorderable(true);
    setColumnTextOffset(0, kIconSpace);
    onDropObject({QStringLiteral("text/uri-list")}, [this](const QMimeData& drop) {
        QStringList paths;
        for (const QUrl& url : drop.urls()) {
            if (url.isLocalFile()) {
                paths << url.toLocalFile();
            }
        }
        Event_DropObject(paths);
        return true;
    });
    onCellBackgroundPaint([this](QPainter& g, int row, int, QSize size) {
        return Event_CellBackgroundPaint(g, row, size);
    });
    onCellTextPaint([this](QPainter& g, int row, int column, QPoint, QSize) {
        return Event_CellTextPaint(g, row, column);
    });
    connect(this, &kit::ListBox::DoubleClick, this, &LinksList::Event_DoubleClick);
    // A new order is the user's, kept at once.
    connect(this, &kit::ListBox::RowsReordered, this, &LinksList::SaveLinks);
}

QString LinksList::iconTag(const QString& type) {
    if (equalsIgnoringCase(type, kURL)) {
        return QStringLiteral("sb.web");
    }
    if (equalsIgnoringCase(type, QStringLiteral("File"))) {
        return QStringLiteral("sb.document");
    }
    if (equalsIgnoringCase(type, QStringLiteral("Folder"))) {
        return QStringLiteral("sb.folder");
    }
    return QString();
}

QString LinksList::shellForm(const QString& path) {
    static const QString special = QStringLiteral(" \t\n\\'\"`$&*()[]{};<>?|#~=!^,");
    QString escaped;
    escaped.reserve(path.size() * 2);
    for (const QChar c : path) {
        if (special.contains(c)) {
            escaped += u'\\';
        }
        escaped += c;
    }
    return escaped;
}

void LinksList::LoadLinks(const QString& category, qint64 index, const QString& modelUUID) {
    UUID = modelUUID;
    const int selected = selectedRow();
    plistDict* entry = modelAnnotations(UUID);
    removeAllRows();
    if (entry == nullptr) {
        return;
    }
    if (entry->AddArray(kLinks)) {
        addDefaultLinks(category, index);
        SaveLinks();
    } else {
        plistDict* links = entry->child(kLinks);
        for (qint64 i = 0; i < links->count(); ++i) {
            plistDict* link = links->index(i);
            addLink(link->GetString(QStringLiteral("Name")),
                    link->GetString(QStringLiteral("Location")),
                    link->GetString(QStringLiteral("Type")));
        }
    }
    setSelectedRow(selected >= 0 && selected < rowCount() ? selected : -1);
}

void LinksList::addDefaultLinks(const QString& category, qint64 index) {
    plistDict* catalog = appServices().database->root();
    plistDict* record =
        catalog->Exists(category) ? catalog->child(category)->index(index) : nullptr;
    const QString defaultsKey = QStringLiteral("AppleDefaultLinks");
    if (record == nullptr || !record->Exists(defaultsKey)) {
        addLink(QStringLiteral("Apple Support"), QString::fromUtf8(build_settings::kDefaultLinkUrl),
                kURL);
        return;
    }
    plistDict* defaults = record->child(defaultsKey);
    for (qint64 i = 0; i < defaults->count(); ++i) {
        plistDict* link = defaults->index(i);
        addLink(link->GetString(QStringLiteral("DefaultLinkTitle")),
                link->GetString(QStringLiteral("DefaultLinkURL")), kURL);
    }
}

void LinksList::SaveLinks() {
    plistDict* entry = modelAnnotations(UUID);
    if (entry == nullptr) {
        return;
    }
    plistDict* links = entry->child(kLinks);
    while (links->count() > 0) {
        links->Remove(qint64(0));
    }
    for (int row = 0; row < rowCount(); ++row) {
        links->AppendDict();
        plistDict* link = links->index(links->count() - 1);
        link->SetString(QStringLiteral("Name"), cell(row, 0));
        link->SetString(QStringLiteral("Location"), cell(row, 1));
        link->SetString(QStringLiteral("Type"), cell(row, 2));
    }
}

void LinksList::Event_DropObject(const QStringList& paths) {
    for (const QString& path : paths) {
        const QFileInfo item(path);
        const bool folder = item.isDir();
        QString name = item.fileName();
        if (name.isEmpty()) {
            name = QFileInfo(item.absoluteFilePath()).fileName();
        }
        addLink(name.isEmpty() ? path : name, shellForm(path),
                folder ? QStringLiteral("Folder") : QStringLiteral("File"));
    }
    SaveLinks();
}

void LinksList::addLink(const QString& name, const QString& location, const QString& type) {
    const int row = addRow(QStringList{name, location, type});
    const QString tag = iconTag(type);
    if (!tag.isEmpty()) {
        setRowTag(row, tag);
    }
}

void LinksList::Event_DoubleClick() {
    const int row = selectedRow();
    if (row >= 0) {
        App().OpenUserLink(cell(row, 2), cell(row, 1));
    }
}

bool LinksList::Event_CellBackgroundPaint(QPainter& g, int row, QSize cellSize) const {
    g.fillRect(QRect(QPoint(0, 0), cellSize),
               row % 2 == 0 ? InterfaceMethods::RowColorEven : InterfaceMethods::RowColorOdd);
    return false;
}

bool LinksList::Event_CellTextPaint(QPainter& g, int row, int column) const {
    if (column != 0) {
        return false;
    }
    const QPixmap picture =
        InfoWindowMethods::SidebarIcons(rowTag(row).toString(), UseRetinaGraphics);
    if (!picture.isNull()) {
        g.drawPixmap(QRect(0, 2, 16, 16), picture);
    }
    return false;
}
