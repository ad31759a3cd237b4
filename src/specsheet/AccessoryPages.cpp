// The specification sheet of mice, keyboards and other accessories; the record's
// template tells the kinds apart.
#include <array>

#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

namespace {

const QString kTemplateFile = QStringLiteral("TemplateFile");

void writeNothing(SheetWriter&) {}

void writeCase(SheetWriter& out) {
    WriteSection(out, "Case", {{"Case", "CaseMaterial"}});
}

void writeDockAccessories(SheetWriter& out) {
    WriteSection(out, "Accessories", {{"Accessories", "IncludedAccessories"}});
}

void writeDuoDock(SheetWriter& out) {
    WriteSection(out, "Processor and Graphics",
                 {{"Processor", "Processor"},
                  {"Coprocessor", "Coprocessor"},
                  {"Cache", "Cache"},
                  {"Graphics Card", "GraphicsCard"},
                  {"Graphics Memory", "GraphicsCardMem"}});
    WriteSection(out, "Storage and Media", {{"Storage", "HardDrive"}, {"Media", "Media"}});
}

void writeGraphicsTablet(SheetWriter& out) {
    WriteSection(out, "Input",
                 {{"Input Method", "InputMethod"},
                  {"Digitizing Area", "TabletArea"},
                  {"Resolution", "ScannerResolution"},
                  {"Data Transfer Rate", "DataTransferRate"}});
}

struct TemplateBlock {
    const char* templateFile;
    void (*write)(SheetWriter& out);
};

// Tested in this order against the record's TemplateFile, as a whole and ignoring case;
// any other template gets an "Input" heading for the input rows.
constexpr std::array<TemplateBlock, 7> kTemplateBlocks = {{
    {"spectemplate-apple-pencil.xml", writeNothing},
    {"spectemplate-airtag.xml", writeNothing},
    {"spectemplate-battery.xml", writeNothing},
    {"spectemplate-cases-protection.xml", writeCase},
    {"spectemplate-apple-dock.xml", writeDockAccessories},
    {"spectemplate-powerbook-duo.xml", writeDuoDock},
    {"spectemplate-apple-graphics-tablet.xml", writeGraphicsTablet},
}};

void writeTemplateBlock(const ModelPage& page, SheetWriter& out) {
    for (const TemplateBlock& block : kTemplateBlocks) {
        if (page.fieldIs(kTemplateFile, QLatin1String(block.templateFile))) {
            block.write(out);
            return;
        }
    }
    out.AddHeading(QStringLiteral("Input"));
}

// Under whatever heading came last.
void writeInputRows(const ModelPage& page, SheetWriter& out) {
    if (page.has(QStringLiteral("Buttons"))) {
        WriteRows(out, {{"Tracking", "Tracking"}, {"Buttons", "Buttons"}});
    }
    if (page.has(QStringLiteral("TotalKeys"))) {
        WriteRows(out, {{"Total Keys", "TotalKeys"},
                        {"Alphanumeric and Punctuation Keys", "AlphaKeys"},
                        {"Numeric Keypad Keys", "NumericKeys"},
                        {"Navigation Keys", "CursorKeys"},
                        {"Control and Modifier Keys", "ControlModifierKeys"},
                        {"Action Keys", "ActionKeys"},
                        {"Special Keys", "SpecialKeys"}});
    }
}

}  // namespace

void AccessoryGeneral(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"System Requirements", "SystemRequirements"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    writeTemplateBlock(page, out);
    writeInputRows(page, out);
}

void AccessorySoftware(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"}, {"Bundled Software", "BundledSoftware"}});
}

void AccessoryConnections(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Connections",
                 {{"Connection", "Connection"},
                  {"Ethernet", "Ethernet"},
                  {"ADB", "ADB"},
                  {"Serial", "Serial"},
                  {"SCSI", "SCSI"},
                  {"Display Connection", "MacDisplayConnection"},
                  {"Infrared", "Infrared"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"}});
    if (page.fieldIs(kTemplateFile, QStringLiteral("spectemplate-powerbook-duo.xml"))) {
        WriteSection(
            out, "Expansion",
            {{"Slots", "Slots"}, {"Bays", "ExpansionBays"}, {"Hard Drive Interface", "HDBus"}});
    }
    const bool airTag = page.fieldIs(kTemplateFile, QStringLiteral("spectemplate-airtag.xml"));
    if (airTag) {
        WriteSection(out, "Sensors", {{"Sensors", "PhoneSensors"}});
    }
    WriteSection(out, "Power",
                 {{"Power", "Power"},
                  {"Power Consumption", "PowerConsumption"},
                  {"Battery", "Battery"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Maximum Continuous Power", "MaxWatts"},
                  {"Line Voltage", "LineVoltage"}});
    if (airTag) {
        WriteSection(out, "Environmental",
                     {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                      {"Water Resistance", "WaterResistance"}});
    }
}

}  // namespace specsheet
