#include "SyntheticSystemProfile.h"

#include <QFile>

namespace bench {
namespace {

QByteArray section(const QByteArray& dataType, const QByteArray& items) {
    return "\t<dict>\n\t\t<key>_dataType</key>\n\t\t<string>" + dataType +
           "</string>\n\t\t<key>_detailLevel</key>\n\t\t<integer>1</integer>\n"
           "\t\t<key>_items</key>\n\t\t<array>\n" +
           items +
           "\t\t</array>\n\t\t<key>_timeStamp</key>\n\t\t<date>2024-05-06T07:08:09Z</date>\n"
           "\t</dict>\n";
}

QByteArray keyString(const QByteArray& key, const QByteArray& value) {
    return "\t\t\t\t<key>" + key + "</key>\n\t\t\t\t<string>" + value + "</string>\n";
}

QByteArray hardware() {
    return section("SPHardwareDataType",
                   "\t\t\t<dict>\n" + keyString("_name", "hardware_overview") +
                       keyString("machine_model", "Macmini8,1") +
                       keyString("machine_name", "Mac mini") +
                       keyString("serial_number", "C07XK1ABJYVX") +
                       keyString("physical_memory", "16 GB") + "\t\t\t</dict>\n");
}

QByteArray network() {
    QByteArray items;
    for (const char* hardware : {"Ethernet", "AirPort", "Bluetooth", "Ethernet"}) {
        items += "\t\t\t<dict>\n" + keyString("_name", hardware) + keyString("hardware", hardware) +
                 "\t\t\t\t<key>Ethernet</key>\n\t\t\t\t<dict>\n\t\t\t\t\t<key>MAC Address</key>\n"
                 "\t\t\t\t\t<string>a4:83:e7:00:11:22</string>\n\t\t\t\t</dict>\n"
                 "\t\t\t\t<key>ip_address</key>\n\t\t\t\t<array>\n"
                 "\t\t\t\t\t<string>192.0.2.10</string>\n\t\t\t\t</array>\n\t\t\t</dict>\n";
    }
    return section("SPNetworkDataType", items);
}

QByteArray software() {
    return section("SPSoftwareDataType", "\t\t\t<dict>\n" + keyString("local_host_name", "studio") +
                                             keyString("os_version", "macOS 14.2 (23C64)") +
                                             "\t\t\t</dict>\n");
}

QByteArray applications(qint64 bytes) {
    QByteArray items;
    for (int i = 0; items.size() < bytes; ++i) {
        const QByteArray n = QByteArray::number(i);
        items += "\t\t\t<dict>\n" + keyString("_name", "Application " + n) +
                 keyString("path", "/Applications/Application " + n + ".app") +
                 keyString("version", "1." + n) +
                 keyString("obtained_from", "identified_developer") +
                 keyString("info",
                           "Application " + n + ", Copyright 2024 Example &amp; Sons &lt;dev&gt;") +
                 "\t\t\t\t<key>lastModified</key>\n\t\t\t\t<date>2024-01-02T03:04:05Z</date>\n"
                 "\t\t\t</dict>\n";
    }
    return section("SPApplicationsDataType", items);
}

QByteArray logs(qint64 bytes) {
    QByteArray line =
        "May  6 07:08:09 studio kernel[0]: AppleUSBHostController: port 3 "
        "reset, device enumerated at full speed &amp; ready\n";
    QByteArray contents;
    contents.reserve(bytes + line.size());
    while (contents.size() < bytes) {
        contents += line;
    }
    return section("SPLogsDataType", "\t\t\t<dict>\n" + keyString("_name", "system.log") +
                                         keyString("contents", contents) + "\t\t\t</dict>\n");
}

QByteArray header() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD "
           "PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist "
           "version=\"1.0\">\n<array>\n";
}

QByteArray footer() {
    return "</array>\n</plist>\n";
}

QByteArray smallNetwork() {
    return section("SPNetworkDataType",
                   "\t\t\t<dict>\n" + keyString("_name", "Ethernet") +
                       keyString("hardware", "Ethernet") +
                       "\t\t\t\t<key>Ethernet</key>\n\t\t\t\t<dict>\n\t\t\t\t\t<key>MAC "
                       "Address</key>\n\t\t\t\t\t<string>a4:83:e7:00:11:22</string>\n\t\t\t\t</"
                       "dict>\n\t\t\t</dict>\n");
}

QByteArray smallLog() {
    return section("SPLogsDataType",
                   "\t\t\t<dict>\n" + keyString("_name", "system.log") +
                       keyString("contents", "Jan  2 03:04:05 studio kernel[0]: boot") +
                       "\t\t\t</dict>\n");
}

// The sample report's root array, split behind its first section.
struct SampleSections {
    QByteArray header;
    QByteArray first;
    QByteArray rest;
};

SampleSections macMiniSections() {
    QFile file(QStringLiteral(VX_MAC_MINI_REPORT));
    file.open(QIODevice::ReadOnly);
    const QByteArray report = file.readAll();
    const qsizetype begin = report.indexOf("<array>\n") + 8;
    const qsizetype second = report.indexOf("\t<dict>\n\t\t<key>_dataType", begin + 1);
    const qsizetype end = report.lastIndexOf("</array>");
    return {report.left(begin), report.mid(begin, second - begin),
            report.mid(second, end - second)};
}

}  // namespace

QByteArray SyntheticMacMiniProfile(qint64 bytes) {
    const SampleSections sample = macMiniSections();
    QByteArray report = sample.header + sample.first;
    report.reserve(bytes + sample.rest.size());
    while (report.size() + sample.rest.size() + footer().size() <= bytes) {
        report += sample.rest;
    }
    return report + footer();
}

QByteArray SyntheticManySectionsProfile(qint64 bytes) {
    const QByteArray repeated =
        smallNetwork() + smallLog() + software() + section("SPSyncServicesDataType", "");
    QByteArray report = header() + hardware();
    report.reserve(bytes + repeated.size());
    while (report.size() + repeated.size() + footer().size() <= bytes) {
        report += repeated;
    }
    return report + footer();
}

QByteArray SyntheticSystemProfile(qint64 bytes) {
    QByteArray report = header();
    report += hardware() + network() + software();
    report += applications(bytes / 4);
    report += section("SPSyncServicesDataType", "");
    report += logs(bytes - report.size() - 32);
    return report + footer();
}

}  // namespace bench
