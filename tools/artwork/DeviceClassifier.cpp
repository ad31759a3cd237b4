#include "DeviceClassifier.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <initializer_list>

namespace artwork {
namespace {

// The words a picture is recognised by: its name, the model's name, type and template.
class Words {
  public:
    Words(const ModelSource& model, const QString& pictureName)
        : text_((pictureName + ' ' + model.modelName + ' ' + model.type).toLower()),
          template_(model.templateFile.toLower()) {}

    // Whether the record's template is the page builder's template of that name.
    bool usesTemplate(const char* name) const {
        return template_ ==
               QLatin1String("spectemplate-") + QLatin1String(name) + QLatin1String(".xml");
    }

    bool has(std::initializer_list<const char*> words) const {
        for (const char* word : words) {
            if (text_.contains(QLatin1String(word))) {
                return true;
            }
        }
        return false;
    }

    // The largest generation number that follows the word ("iphone 12" -> 12).
    int numberAfter(const QString& word) const {
        static const QRegularExpression digits(QStringLiteral("(\\d+)"));
        int best = 0;
        qsizetype from = 0;
        while ((from = text_.indexOf(word, from)) >= 0) {
            from += word.size();
            const auto match = digits.match(text_.mid(from, 4));
            if (match.hasMatch() && match.capturedStart() <= 1) {
                best = std::max(best, match.captured(1).toInt());
            }
        }
        return best;
    }

  private:
    QString text_;
    QString template_;
};

int yearOf(const QString& introduction) {
    static const QRegularExpression year(QStringLiteral("\\b(19[5-9]\\d|20\\d\\d)\\b"));
    const auto match = year.match(introduction);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

quint32 seedOf(const QString& name) {
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    return quint32(quint8(hash[0])) | quint32(quint8(hash[1])) << 8 |
           quint32(quint8(hash[2])) << 16 | quint32(quint8(hash[3])) << 24;
}

const QColor kBeige(0xe4, 0xdd, 0xca);
const QColor kPlatinum(0xdc, 0xda, 0xd3);
const QColor kAluminium(0xd5, 0xd7, 0xdb);
const QColor kSpaceGray(0x6e, 0x70, 0x75);
const QColor kGraphite(0x3a, 0x3b, 0x3f);
const QColor kWhite(0xf4, 0xf4, 0xf2);
const QColor kBlack(0x2a, 0x2a, 0x2d);

struct Look {
    DeviceKind kind;
    QString variant;
    QColor body;
};

// The beige Macs of many shapes: compact, portable, desktop case, tower or all-in-one.
Look beigeMacLook(const Words& w) {
    if (w.has({"notebook"})) {
        return {DeviceKind::Notebook, "white", kPlatinum};
    }
    if (w.has({"anniversary"})) {
        return {DeviceKind::AllInOne, "aluminium", kGraphite};
    }
    if (w.has({"compact"})) {
        return {DeviceKind::Compact, w.has({"color"}) ? "compact-colour" : "compact", kBeige};
    }
    if (w.has({"all-in-one"})) {
        return {DeviceKind::AllInOne, "beige", kPlatinum};
    }
    if (w.has({"tower", "quadra", "6400", "6500", "8100", "8500", "8600", "9500", "9600"})) {
        return {DeviceKind::Tower, "beige", kPlatinum};
    }
    return {DeviceKind::Desktop, "pizza", kPlatinum};
}

Look macDesktopLook(const QString& category, const Words& w, int year) {
    if (category == "AppleSeries") {
        if (w.has({"single-board"})) {
            return {DeviceKind::Desktop, "board", QColor(0x9c, 0x6b, 0x3f)};
        }
        if (w.has({"lisa"})) {
            return {DeviceKind::Desktop, "lisa", kBeige};
        }
        return {DeviceKind::Desktop, "retro", w.has({"iigs"}) ? kPlatinum : kBeige};
    }
    if (category == "ClassicMacs" || category == "PowerMacs" || category == "Performas") {
        return beigeMacLook(w);
    }
    if (category == "eMacs") {
        return {DeviceKind::AllInOne, "crt", kWhite};
    }
    if (category == "iMacs") {
        if (w.has({"g3"}) || (year >= 1998 && year <= 2001)) {
            return {DeviceKind::AllInOne, "crt", QColor(0x2c, 0x9c, 0xb0)};
        }
        if (w.has({"g4"}) || (year >= 2002 && year <= 2003)) {
            return {DeviceKind::AllInOne, "lamp", kWhite};
        }
        if (w.has({"g5"}) || (year >= 2004 && year <= 2006)) {
            return {DeviceKind::AllInOne, "white", kWhite};
        }
        if (w.has({"imac pro", "imac-pro"})) {
            return {DeviceKind::AllInOne, "aluminium", kSpaceGray};
        }
        if (year >= 2021 || w.has({"m1", "m3", "m4", "m5"})) {
            return {DeviceKind::AllInOne, "colour", QColor(0x5a, 0x8c, 0xd8)};
        }
        return {DeviceKind::AllInOne, "aluminium", kAluminium};
    }
    if (category == "Macminis") {
        return {DeviceKind::Desktop, year >= 2024 ? "mini-tall" : "mini", kAluminium};
    }
    if (category == "MacStudios") {
        return {DeviceKind::Desktop, "studio", kAluminium};
    }
    if (category == "MacPros") {
        if (w.has({"2013", "cylinder"}) || year == 2013) {
            return {DeviceKind::Tower, "cylinder", kGraphite};
        }
        return {DeviceKind::Tower, "grater", kAluminium};
    }
    if (category == "PowerMacGSeries") {
        if (w.has({"cube"})) {
            return {DeviceKind::Desktop, "cube", QColor(0xe8, 0xec, 0xf0)};
        }
        if (w.has({"g5"})) {
            return {DeviceKind::Tower, "grater", kAluminium};
        }
        if (w.has({"blue", "g4"}) || year >= 1999) {
            return {DeviceKind::Tower, "handles",
                    w.has({"blue"}) ? QColor(0x2f, 0x6f, 0xb8) : QColor(0x8d, 0x93, 0x9c)};
        }
        return beigeMacLook(w);
    }
    if (category == "Servers") {
        return {DeviceKind::Tower, "beige", kPlatinum};
    }
    if (category == "Xserves") {
        if (w.has({"raid"})) {
            return {DeviceKind::Storage, "rack", kAluminium};
        }
        return {DeviceKind::Tower, "rack", kAluminium};
    }
    return {DeviceKind::Component, {}, {}};
}

Look notebookLook(const QString& category, const Words& w, int year) {
    if (category == "iBooks") {
        if (w.has({"clamshell"}) || (year > 0 && year <= 2000)) {
            return {DeviceKind::Notebook, "clamshell", QColor(0xf0, 0x8a, 0x24)};
        }
        return {DeviceKind::Notebook, "white", kWhite};
    }
    if (category == "MacBooks") {
        if (year > 0 && year <= 2009) {
            return {DeviceKind::Notebook, "white", w.has({"black"}) ? kBlack : kWhite};
        }
        return {DeviceKind::Notebook, "unibody", kAluminium};
    }
    if (category == "MacBookAir") {
        return {DeviceKind::Notebook, year >= 2022 ? "unibody" : "wedge", kAluminium};
    }
    if (category == "MacBookPros" || category == "MacBookNeo") {
        return {DeviceKind::Notebook, "unibody", kAluminium};
    }
    if (category == "PowerBookGSeries") {
        if (w.has({"titanium"})) {
            return {DeviceKind::Notebook, "titanium", QColor(0xb9, 0xbb, 0xbd)};
        }
        if (w.has({"aluminum", "aluminium", "g4"})) {
            return {DeviceKind::Notebook, "unibody", kAluminium};
        }
        return {DeviceKind::Notebook, "dark", kBlack};
    }
    if (category == "PowerBooks") {
        return {DeviceKind::Notebook, "dark", QColor(0x4b, 0x4c, 0x50)};
    }
    return {DeviceKind::Component, {}, {}};
}

Look handheldLook(const QString& category, const Words& w, int year) {
    if (category == "Phones") {
        const bool fullScreen = w.has({"iphone x", "iphone-x", " air", "iphone-air"}) ||
                                w.numberAfter("iphone") >= 11 || w.numberAfter("iphone-") >= 11 ||
                                (year >= 2018 && !w.has({" se", "-se"}));
        return {DeviceKind::Phone, fullScreen ? "full" : "home", kBlack};
    }
    if (category == "iPads" || category == "iPadAirs" || category == "iPadminis" ||
        category == "iPadPros") {
        const int since = category == "iPadPros"    ? 2018
                          : category == "iPadAirs"  ? 2020
                          : category == "iPadminis" ? 2021
                                                    : 2022;
        return {DeviceKind::Tablet, year >= since ? "full" : "home", kSpaceGray};
    }
    if (category == "Newtons") {
        if (w.has({"emate"})) {
            return {DeviceKind::Notebook, "clamshell", QColor(0x3f, 0x8a, 0x6e)};
        }
        return {DeviceKind::Tablet, "newton", QColor(0x3d, 0x44, 0x40)};
    }
    if (category == "Watches") {
        return {DeviceKind::Watch, w.has({"ultra"}) ? "ultra" : "round", kSpaceGray};
    }
    if (category == "iPods") {
        if (w.has({"touch"})) {
            return {DeviceKind::MusicPlayer, "touch", kBlack};
        }
        if (w.has({"shuffle"})) {
            return {DeviceKind::MusicPlayer, "shuffle", kAluminium};
        }
        if (w.has({"nano"})) {
            return {DeviceKind::MusicPlayer, "nano", QColor(0x9a, 0x5b, 0xc9)};
        }
        if (w.has({"mini"})) {
            return {DeviceKind::MusicPlayer, "mini", QColor(0x8f, 0xc6, 0xe8)};
        }
        return {DeviceKind::MusicPlayer, "classic", kWhite};
    }
    if (category == "VisionPro") {
        return {DeviceKind::Headset, "visor", kAluminium};
    }
    return {DeviceKind::Component, {}, {}};
}

Look accessoryLook(const Words& w) {
    if (w.usesTemplate("apple-pencil") || w.has({"pencil"})) {
        return {DeviceKind::KeyboardMouse, "pencil", kWhite};
    }
    if (w.usesTemplate("airtag") || w.has({"airtag"})) {
        return {DeviceKind::KeyboardMouse, "airtag", kWhite};
    }
    if (w.usesTemplate("battery") || w.has({"battery"})) {
        return {DeviceKind::KeyboardMouse, "battery", kWhite};
    }
    if (w.usesTemplate("cases-protection") || w.has({"case", "cover", "folio", "sleeve"})) {
        return {DeviceKind::KeyboardMouse, w.has({"ipad"}) ? "cover" : "case",
                QColor(0xc0, 0x4a, 0x3c)};
    }
    if (w.usesTemplate("powerbook-duo") || w.has({"duo dock", "duo-dock"})) {
        return {DeviceKind::KeyboardMouse, "duodock", kPlatinum};
    }
    if (w.usesTemplate("apple-dock") || w.has({"dock", "charger", "stand"})) {
        return {DeviceKind::KeyboardMouse, "dock", kWhite};
    }
    if (w.usesTemplate("apple-graphics-tablet") || w.has({"graphics tablet", "graphics-tablet"})) {
        return {DeviceKind::KeyboardMouse, "graphicstablet", kPlatinum};
    }
    if (w.has({"keyboard", "keypad"})) {
        return {DeviceKind::KeyboardMouse, "keyboard", kAluminium};
    }
    if (w.has({"trackpad"})) {
        return {DeviceKind::KeyboardMouse, "trackpad", kAluminium};
    }
    if (w.has({"remote"})) {
        return {DeviceKind::KeyboardMouse, "remote", kWhite};
    }
    if (w.has({"joystick", "game", "controller"})) {
        return {DeviceKind::KeyboardMouse, "joystick", kPlatinum};
    }
    if (w.has({"mouse"})) {
        return {DeviceKind::KeyboardMouse, "mouse", kWhite};
    }
    return {DeviceKind::KeyboardMouse, "keyboard", kAluminium};
}

Look peripheralLook(const QString& category, const Words& w, int year) {
    const bool early = year > 0 && year < 1999;
    if (category == "AppleTVs") {
        return {DeviceKind::TvBox, year > 0 && year <= 2008 ? "wide" : "puck", kBlack};
    }
    if (category == "AppleHomeViews") {
        return {DeviceKind::HomeHub, w.has({"wall"}) ? "wall" : "hub", kWhite};
    }
    if (category == "Cameras") {
        if (w.has({"isight"})) {
            return {DeviceKind::Camera, "isight", kAluminium};
        }
        return {DeviceKind::Camera, "compact", QColor(0x3c, 0x3d, 0x42)};
    }
    if (category == "Telecom") {
        return {DeviceKind::Modem, "modem", early || year == 0 ? kPlatinum : kWhite};
    }
    if (category == "Displays") {
        if (w.has({"crt"}) || early) {
            return {DeviceKind::Display, "crt", kPlatinum};
        }
        if (w.has({"xdr"})) {
            return {DeviceKind::Display, "xdr", kGraphite};
        }
        return {DeviceKind::Display, "flat", kAluminium};
    }
    if (category == "Storage") {
        if (w.has({"floppy", "400k", "800k"})) {
            return {DeviceKind::Storage, "floppy", kPlatinum};
        }
        if (w.has({"optical", "superdrive"})) {
            return {DeviceKind::Storage, "optical", kAluminium};
        }
        if (w.has({"raid", "rack"})) {
            return {DeviceKind::Storage, "rack", kAluminium};
        }
        return {DeviceKind::Storage, "box", early || year == 0 ? kPlatinum : kAluminium};
    }
    if (category == "Printers") {
        if (w.has({"dot matrix", "impact", "imagewriter"})) {
            return {DeviceKind::Printer, "dotmatrix", kPlatinum};
        }
        return {DeviceKind::Printer, w.has({"stylewriter", "inkjet"}) ? "inkjet" : "laser",
                kPlatinum};
    }
    if (category == "Scanners") {
        return {DeviceKind::Scanner, "flatbed", kPlatinum};
    }
    if (category == "Speakers") {
        if (w.has({"airpods max", "airpods-max", "headphone"})) {
            return {DeviceKind::Speaker, "headphones", kAluminium};
        }
        if (w.usesTemplate("airpods") || w.has({"airpods", "earpods", "earbud"})) {
            return {DeviceKind::Speaker, "earbuds", kWhite};
        }
        if (w.has({"homepod mini", "homepod-mini"})) {
            return {DeviceKind::Speaker, "homepod-mini", kWhite};
        }
        if (w.usesTemplate("homepod") || w.has({"homepod"})) {
            return {DeviceKind::Speaker, "homepod", kWhite};
        }
        if (w.usesTemplate("microphone") || w.has({"microphone"})) {
            return {DeviceKind::Speaker, "microphone", kPlatinum};
        }
        return {DeviceKind::Speaker, "speaker", early || year == 0 ? kPlatinum : kWhite};
    }
    if (category == "MiceAndKeyboards") {
        return accessoryLook(w);
    }
    if (category == "Components") {
        if (w.has({"graphics", "video", "gpu", "mpx", "afterburner"})) {
            return {DeviceKind::Component, "graphics", kAluminium};
        }
        if (w.has({"processor", "cpu", "upgrade", "accelerator"})) {
            return {DeviceKind::Component, "chip", QColor(0x2f, 0x7d, 0x4f)};
        }
        if (w.has({"memory", "ram", "dimm", "simm"})) {
            return {DeviceKind::Component, "memory", QColor(0x2f, 0x7d, 0x4f)};
        }
        return {DeviceKind::Component, "card", QColor(0x2f, 0x7d, 0x4f)};
    }
    if (category == "WiFiBaseStations") {
        if (w.has({"express"})) {
            return {DeviceKind::BaseStation, "express", kWhite};
        }
        if (w.has({"capsule"})) {
            return {DeviceKind::BaseStation, year >= 2013 ? "tower" : "square", kWhite};
        }
        if (w.has({"extreme"}) && year >= 2013) {
            return {DeviceKind::BaseStation, "tower", kWhite};
        }
        if (w.has({"extreme"}) && year >= 2007) {
            return {DeviceKind::BaseStation, "square", kWhite};
        }
        return {DeviceKind::BaseStation, "dome", kAluminium};
    }
    return {DeviceKind::Component, {}, {}};
}

QString appGlyph(const Words& w) {
    if (w.has({"final cut", "motion", "imovie", "video", "dvd", "film"})) {
        return "app-film";
    }
    if (w.has({"logic", "garageband", "mainstage", "soundtrack", "audio", "music"})) {
        return "app-music";
    }
    if (w.has({"aperture", "photo", "iphoto", "shake", "color"})) {
        return "app-photo";
    }
    if (w.has({"compressor", "xcode", "developer"})) {
        return "app-tools";
    }
    return "app-star";
}

Look softwareLook(const QString& category, const Words& w) {
    if (category == "ProApps") {
        return {DeviceKind::SoftwareBox, appGlyph(w), {}};
    }
    static const QHash<QString, QString> variants = {
        {"MacOS", "classic"}, {"AUX", "unix"},  {"AppleServerSoftware", "server"},
        {"MacOSX", "mac"},    {"iOS", "phone"}, {"iPadOS", "tablet"},
        {"WatchOS", "watch"}, {"tvOS", "tv"},   {"VisionOS", "vision"},
    };
    const auto it = variants.constFind(category);
    if (it == variants.constEnd()) {
        return {DeviceKind::Component, {}, {}};
    }
    return {DeviceKind::SoftwareBox, it.value(), {}};
}

}  // namespace

QString deviceKindName(DeviceKind kind) {
    static const char* const names[] = {
        "desktop",      "all-in-one", "notebook", "tower",        "compact",
        "phone",        "tablet",     "watch",    "music player", "display",
        "printer",      "scanner",    "camera",   "speaker",      "keyboard and mouse",
        "base station", "modem",      "storage",  "component",    "software",
        "headset",      "TV box",     "home hub",
    };
    return QString::fromLatin1(names[int(kind)]);
}

DeviceSpec classifyModel(const ModelSource& model, const QList<QColor>& colors,
                         const QString& pictureName) {
    const Words words(model, pictureName);
    const int year = yearOf(model.introduction);
    Look look = macDesktopLook(model.category, words, year);
    for (auto next : {notebookLook, handheldLook, peripheralLook}) {
        if (!look.variant.isEmpty()) {
            break;
        }
        look = next(model.category, words, year);
    }
    if (look.variant.isEmpty()) {
        look = softwareLook(model.category, words);
    }
    if (look.variant.isEmpty()) {
        look = {DeviceKind::Component, "card", QColor(0x2f, 0x7d, 0x4f)};
    }
    DeviceSpec spec;
    spec.kind = look.kind;
    spec.variant = look.variant;
    spec.body = colors.isEmpty() ? look.body : colors.first();
    spec.accent = colors.size() > 1 ? colors.at(1) : QColor();
    spec.seed = seedOf(pictureName.isEmpty() ? model.modelName : pictureName);
    spec.year = year;
    return spec;
}

DeviceSpec newDeviceSpec() {
    DeviceSpec spec;
    spec.kind = DeviceKind::Desktop;
    spec.variant = "new";
    spec.body = kAluminium;
    spec.seed = seedOf(QStringLiteral("new_device"));
    return spec;
}

}  // namespace artwork
