// The specification sheet of the 18 Mac categories.
#include "specsheet/LayoutRows.h"
#include "specsheet/ModelPage.h"
#include "specsheet/PageLayouts.h"

namespace specsheet {

namespace {

// Lays out the Mac sheet in four groups of sections, where the category or the presence of a field
// decides the optional ones. The four helpers compare the whole category key with fixed lists,
// ignoring case, and a category in none of them just goes without those sections. For example,
// "MacBookNeo" gets keyboard, sensors and operating conditions but no peripherals, and "Macminis"
// gets peripherals and operating conditions but neither of the others. Fields are tested directly
// in MacSoftware and MacConnections. A new category therefore has to be entered in each list that
// applies to it.
bool hasKeyboardAndTrackpad(const ModelPage& page) {
    return page.categoryIsOneOf({"iBooks", "MacBookPros", "MacBooks", "MacBookAir",
                                 "PowerBookGSeries", "PowerBooks", "MacBookNeo"});
}

// Shares no category with hasKeyboardAndTrackpad, so a sheet has at most one of the two sections.
bool hasPeripherals(const ModelPage& page) {
    return page.categoryIsOneOf(
        {"MacPros", "Macminis", "iMacs", "PowerMacGSeries", "eMacs", "MacStudios"});
}

// These four categories are also in hasKeyboardAndTrackpad; "iBooks", "PowerBooks" and
// "PowerBookGSeries" are in that list only and get no sensors section.
bool hasSensors(const ModelPage& page) {
    return page.categoryIsOneOf({"MacBookPros", "MacBooks", "MacBookAir", "MacBookNeo"});
}

// Decides by category and not by record, so a Mac outside the list gets no temperature rows even
// if its record holds OpTempUS.
bool hasOperatingConditions(const ModelPage& page) {
    return page.categoryIsOneOf({"Macminis", "MacStudios", "MacBookNeo"});
}

}  // namespace

// The sections that fit one kind of Mac come last, after those written for each model.
void MacGeneral(const ModelPage& page, SheetWriter& out) {
    // The price and dimension keys are settled before the heading goes out, since the row list is
    // built before WriteSection runs. With the Units preference at "US" the last row carries
    // DimensionsUS, otherwise DimensionsMetric.
    WriteSection(out, "Overview",
                 {{"Introduced", "Introduction"},
                  {"Discontinued", "Discontinued"},
                  {"Model Identifier", "MachID"},
                  {"Model Number", "FamilyNumber"},
                  {"EMC", "EMC"},
                  {"Order Number", "OrderNumber"},
                  {"Initial Price", page.priceKey()},
                  {"Support Status", "SupportStatus"},
                  {"Colors", "Colors"},
                  {"Case", "CaseMaterial"},
                  {"Rack Support", "RackSupport"},
                  {"Mounting", "MountAdapter"},
                  {"Weight and Dimensions", page.units("DimensionsUS", "DimensionsMetric")}});
    WriteSection(out, "Processor",
                 {{"Processor", "Processor"},
                  {"Processor Speed", "ProcessorSpeed"},
                  {"Maximum Processor Speed", "ProcessorSpeedMax"},
                  {"Processor Cores", "ProcessorCores"},
                  {"Coprocessor", "Coprocessor"},
                  {"Neural Engine Cores", "ProcessorNeuralEngineCores"},
                  {"Cache", "Cache"},
                  {"Family", "ProcessorFamily"},
                  {"Architecture", "ProcessorArchitecture"},
                  {"Manufacturing Process", "ProcessorManufactureProcess"},
                  {"System Bus", "SystemBus"},
                  {"Board ID", "BoardID"}});
    WriteSection(out, "Storage and Media", {{"Storage", "HardDrive"}, {"Media", "Media"}});
    // An empty section would still show its heading, as WriteSection does not look at the rows, so
    // the test guards the call and not the single rows.
    if (hasKeyboardAndTrackpad(page)) {
        WriteSection(out, "Keyboard and Trackpad",
                     {{"Trackpad", "PortableTrackpad"},
                      {"Keyboard", "PortableKeyboard"},
                      {"Touch ID", "TouchID"}});
    }
    if (hasPeripherals(page)) {
        WriteSection(out, "Peripherals", {{"Peripherals", "StandardPeripherals"}});
    }
}

void MacSoftware(const ModelPage& page, SheetWriter& out) {
    WriteSection(out, "Software",
                 {{"Original OS", "OriginalMacOS"},
                  {"Later OS", "LaterMacOS"},
                  {"Maximum OS", "MaxMacOS"},
                  {"AirDrop", "AirDrop"},
                  {"Handoff", "Handoff"},
                  {"Power Nap", "PowerNap"},
                  {"Metal Support", "MetalSupport"},
                  {"Hardware Test", "AHT"},
                  {"Bundled Software", "BundledSoftware"}});
    // AudioFormats decides for both rows: a record that holds only VideoFormats gets no media
    // section. The test is for presence, so the key counts even with an empty value.
    if (page.has(QStringLiteral("AudioFormats"))) {
        WriteSection(out, "Media",
                     {{"Audio Formats", "AudioFormats"}, {"Video Formats", "VideoFormats"}});
    }
    WriteSection(out, "Firmware",
                 {{"Firmware", "FirmwareType"}, {"Device Firmware Upgrade Port", "DFUPort"}});
}

// Needs nothing from the page: the keys are fixed, and the three sections go out for desktops and
// portables alike.
void MacMemoryAndGraphics(const ModelPage&, SheetWriter& out) {
    WriteSection(out, "Memory",
                 {{"Built-in Memory", "RAMLogicBoard"},
                  {"Maximum Memory", "RAMMax"},
                  {"Memory Slots", "RAMSlots"},
                  {"Minimum Speed", "RAMSpeed"},
                  {"Interleaving Support", "MemoryInterleaving"},
                  {"Memory Bandwidth", "RAMBandwidth"},
                  {"Upgrade Instructions", "MemoryUpgradeInstructions"},
                  {"Read-only Memory", "ROM"}});
    // Covers the built-in screen; external screens are described by the rows of the graphics
    // section below.
    WriteSection(out, "Display",
                 {{"Built-in Display", "Display"},
                  {"Display Glass", "DisplayGlass"},
                  {"Brightness", "Brightness"},
                  {"Color Gamut", "DisplayColor"},
                  {"Pixel Density", "PixelDensity"},
                  {"Pixel Pitch", "PixelPitch"},
                  {"Resolutions", "Resolutions"},
                  {"Refresh Rate", "DisplayRefreshRate"}});
    // MacDisplayConnection is used twice on the sheet, here as "Display Connection" and in
    // MacConnections as "Display", so a change to that field shows in both places.
    WriteSection(out, "Graphics",
                 {{"Graphics Card", "GraphicsCard"},
                  {"Graphics Cores", "GraphicsCores"},
                  {"Graphics Memory", "GraphicsCardMem"},
                  {"Display Connection", "MacDisplayConnection"},
                  {"Display Support", "DisplaySupport"},
                  {"Display Modes", "DisplayModes"},
                  {"External Resolution", "ExternalDisplayResolution"},
                  {"Camera", "BuiltInCamera"}});
}

void MacConnections(const ModelPage& page, SheetWriter& out) {
    // The list is requested in full for old and new Macs, from ADB and SCSI to Thunderbolt; no row
    // is tested here against the record.
    WriteSection(out, "Connections",
                 {{"Wi-Fi", "AirPort"},
                  {"Bluetooth", "Bluetooth"},
                  {"Ethernet", "Ethernet"},
                  {"Modem", "Modem"},
                  {"ADB", "ADB"},
                  {"Serial", "Serial"},
                  {"SCSI", "SCSI"},
                  {"Parallel", "ParallelPort"},
                  {"Floppy Port", "FloppyDrive"},
                  {"USB", "USB"},
                  {"FireWire", "FireWire"},
                  {"Thunderbolt", "ThunderboltPort"},
                  {"Fibre Channel", "FibreChannel"},
                  {"Display", "MacDisplayConnection"},
                  {"Infrared", "Infrared"},
                  {"TV/Radio", "TVRadioPort"},
                  {"Audio In", "SoundIn"},
                  {"Audio Out", "SoundOut"},
                  {"Video In", "VideoIn"},
                  {"Video Out", "VideoOut"},
                  {"Power", "PowerPort"},
                  {"Security Slot", "SecuritySlot"}});
    WriteSection(out, "Expansion",
                 {{"Slots", "Slots"},
                  {"Bays", "ExpansionBays"},
                  {"Hard Drive Interface", "HDBus"},
                  {"ADM Compatibility", "ADMCompatibility"},
                  {"Internal RAID", "InternalRAID"},
                  {"Optical Drive Interface", "OpticalDriveInterface"}});
    // Falls between expansion and power, and is skipped with its heading for other categories.
    if (hasSensors(page)) {
        WriteSection(out, "Sensors",
                     {{"Motion Sensor", "SuddenMotionSensor"}, {"Liquid Sensor", "LSI"}});
    }
    WriteSection(out, "Power",
                 {{"System Battery", "Battery"},
                  {"Battery Order Number", "BatteryOrderNumber"},
                  {"Battery Capacity", "BatteryCapacity"},
                  {"Battery Life", "BatteryLife"},
                  {"Standby Time", "BatteryStandby"},
                  {"Maximum Battery Cycles", "BatteryCycleCount"},
                  {"Backup Battery", "PRAMBattery"},
                  {"Power Adapter", "PowerAdapter"},
                  {"Power Adapter Order Number", "PowerAdapterOrderNumber"},
                  {"Maximum Continuous Power", "MaxWatts"},
                  {"Line Voltage", "LineVoltage"},
                  {"Liquid Cooling", "LiquidCoolingSystem"}});
    // Tests the record and not the category, so the repair section appears for any Mac whose
    // record has the key.
    if (page.has(QStringLiteral("AppleRepairManualURL"))) {
        WriteSection(out, "Repair", {{"Repair Manual", "AppleRepairManualURL"}});
    }
    // Has to come directly before the operating conditions below, which carry no heading and
    // continue this section.
    WriteSection(out, "Environmental",
                 {{"Acoustical Performance", "AcousticalPerformance"},
                  {"Power Consumption", "PowerConsumption"},
                  {"ENERGY STAR", "ENERGYSTAR"},
                  {"EPEAT", "EPEAT"}});
    if (hasOperatingConditions(page)) {
        // WriteRows adds rows under whatever heading was written last. A section put between the
        // two calls would take over these four rows. The units calls sit inside the test, so for
        // other categories this part does not read the Units preference.
        WriteRows(out,
                  {{"Operating Temperature", page.units("OpTempUS", "OpTempMetric")},
                   {"Nonoperating Temperature", page.units("NonOpTempUS", "NonOpTempMetric")},
                   {"Relative Humidity", "Humidity"},
                   {"Maximum Operating Altitude", page.units("AltitudeUS", "AltitudeMetric")}});
    }
}

}  // namespace specsheet
