#include "SegmentTemplates.h"

#include <QHash>
#include <QMap>

namespace artwork {
namespace {

const QStringList kMacCaptions = {"General", "Software", "Memory and Graphics", "Connections",
                                  "History"};
const QStringList kMacExpansionCaptions = {"General", "Software", "Memory and Graphics",
                                           "Connections and Expansion", "History"};
const QStringList kDeviceCaptions = {"General", "Software", "Chip and Memory", "Connections",
                                     "History"};

// The template names the page builder tests, with the category whose pages use them.
const QList<QPair<QString, QString>> kKnownTemplates = {
    {"spectemplate-airpods.xml", "Speakers"},
    {"spectemplate-homepod.xml", "Speakers"},
    {"spectemplate-microphone.xml", "Speakers"},
    {"spectemplate-apple-pencil.xml", "MiceAndKeyboards"},
    {"spectemplate-airtag.xml", "MiceAndKeyboards"},
    {"spectemplate-battery.xml", "MiceAndKeyboards"},
    {"spectemplate-cases-protection.xml", "MiceAndKeyboards"},
    {"spectemplate-apple-dock.xml", "MiceAndKeyboards"},
    {"spectemplate-powerbook-duo.xml", "MiceAndKeyboards"},
    {"spectemplate-apple-graphics-tablet.xml", "MiceAndKeyboards"},
    {"spectemplate-software-appleshare.xml", "AppleServerSoftware"},
    {"spectemplate-software-macos-server.xml", "AppleServerSoftware"},
    {"spectemplate-software-macos.xml", "MacOSX"},
    {"spectemplate-software-proapps.xml", "ProApps"},
};

}  // namespace

QString definitionFileName(const QString& templateFile) {
    QString name = templateFile;
    const qsizetype at = name.indexOf(QLatin1String(".xml"), 0, Qt::CaseInsensitive);
    if (at >= 0) {
        name.replace(at, 4, QStringLiteral("-ipad.xml"));
    }
    return name;
}

QStringList captionsForCategory(const QString& category) {
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        for (const char* key : {"AppleSeries", "ClassicMacs", "eMacs", "iBooks", "iMacs",
                                "MacStudios", "MacBookPros", "MacBooks", "MacBookAir", "MacBookNeo",
                                "Macminis", "Performas", "PowerBookGSeries", "PowerBooks"}) {
            t.insert(QString::fromLatin1(key).toLower(), kMacCaptions);
        }
        for (const char* key : {"MacPros", "PowerMacGSeries", "PowerMacs", "Servers", "Xserves"}) {
            t.insert(QString::fromLatin1(key).toLower(), kMacExpansionCaptions);
        }
        t.insert("displays",
                 {"General", "Software", "Display", "Chip and Memory", "Connections", "History"});
        t.insert("storage", {"General", "Storage", "Connections", "History"});
        for (const char* key :
             {"Newtons", "Phones", "iPads", "iPadPros", "iPadminis", "iPadAirs", "VisionPro",
              "Watches", "iPods", "AppleHomeViews", "AppleTVs", "Speakers"}) {
            t.insert(QString::fromLatin1(key).toLower(), kDeviceCaptions);
        }
        for (const char* key : {"MacOS", "MacOSX", "iOS", "WatchOS", "tvOS", "iPadOS", "AUX",
                                "VisionOS", "AppleServerSoftware", "ProApps"}) {
            t.insert(QString::fromLatin1(key).toLower(), {"General", "History"});
        }
        t.insert("printers", {"General", "Chip and Memory", "Connections", "History"});
        t.insert("wifibasestations", {"General", "Connections", "History"});
        t.insert("cameras", {"General", "Camera", "Connections", "History"});
        t.insert("scanners", {"General", "Software", "Connections", "History"});
        t.insert("miceandkeyboards", {"General", "Software", "Connections", "History"});
        t.insert("components", {"General", "Connections", "History"});
        t.insert("telecom", {"General", "Connections", "History"});
        return t;
    }();
    return table.value(category.toLower(), {"General", "History"});
}

QList<SegmentDefinition> segmentDefinitions(const QList<ModelSource>& models) {
    // For each template name, how many models of each category use it.
    QMap<QString, QMap<QString, int>> uses;
    QHash<QString, QString> spelling;
    for (const auto& [name, category] : kKnownTemplates) {
        uses[name.toLower()][category] += 0;
        spelling.insert(name.toLower(), name);
    }
    for (const ModelSource& model : models) {
        if (model.templateFile.isEmpty()) {
            continue;
        }
        const QString key = model.templateFile.toLower();
        uses[key][model.category] += 1;
        spelling.insert(key, model.templateFile);
    }
    QList<SegmentDefinition> definitions;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        QString category;
        int most = -1;
        for (auto c = it.value().cbegin(); c != it.value().cend(); ++c) {
            if (c.value() > most) {
                most = c.value();
                category = c.key();
            }
        }
        definitions.append(
            {definitionFileName(spelling.value(it.key())), captionsForCategory(category)});
    }
    return definitions;
}

QByteArray segmentDocument(const QStringList& captions) {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "<array>\n";
    for (const QString& caption : captions) {
        xml += "\t<dict>\n\t\t<key>Title</key>\n\t\t<string>" + caption.toUtf8() +
               "</string>\n\t</dict>\n";
    }
    xml += "</array>\n</plist>\n";
    return xml;
}

}  // namespace artwork
