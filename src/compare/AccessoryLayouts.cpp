// The comparison layouts of telecom devices, speakers, scanners, mice and keyboards.
#include "compare/ComparisonLayouts.h"

namespace compare {

namespace {

constexpr LayoutEntry kTelecom[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Number", "FamilyNumber"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("Colors", "Colors"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Row("System Requirements", "SystemRequirements"),
    Row("Bundled Software", "BundledSoftware"),
    Heading("Fax/Modem"),
    Row("Fax Speed", "NetworkFaxSpeed"),
    Row("Modem Speed", "NetworkModemSpeed"),
    Row("Transmitter Level", "ModemTransmitterLevel"),
    Row("Receiver Sensitivity", "ModemReceiverSensitivity"),
    Row("Operating Modes", "ModemOperatingModes"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Row("Ports", "Ports"),
    Row("Audio Out", "SoundOut"),
    Heading("Power"),
    Row("Power", "Power"),
    Heading("Environmental"),
    UnitRow("Operating Temperature", "OpTempUS", "OpTempMetric"),
    UnitRow("Nonoperating Temperature", "NonOpTempUS", "NonOpTempMetric"),
    UnitRow("Relative Humidity", "Humidity", "Humidity"),
    UnitRow("Maximum Operating Altitude", "AltitudeUS", "AltitudeMetric"),
};

constexpr LayoutEntry kSpeaker[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Number", "FamilyNumber"),
    Row("EMC", "EMC"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("Colors", "Colors"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Row("System Requirements", "SystemRequirements"),
    Row("Type", "Type"),
    Heading("Speaker"),
    Row("Frequency Response", "FrequencyResponse"),
    Row("Sound Pressure Level", "SPL"),
    Heading("Microphone"),
    Row("Signal Level", "MicSignalLevel"),
    Row("Sensitivity", "MicSensitivity"),
    Row("Directional Characteristics", "MicDirectionCharacteristics"),
    Row("Maximum Sound Input", "MicMaxSoundIn"),
    Row("Signal to Noise", "MicSignalNoiseRatio"),
    Heading("Input"),
    Row("Input Method", "InputMethod"),
    Heading("Storage"),
    Row("Capacity", "Capacity"),
    Heading("Software"),
    Row("Original OS", "OriginalMacOS"),
    Heading("Chip"),
    Row("Processor", "Processor"),
    Row("Manufacturing Process", "ProcessorManufactureProcess"),
    Row("Built-in Memory", "RAMLogicBoard"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Row("AirPlay", "AirTunes"),
    Row("Wi-Fi", "AirPort"),
    Row("Bluetooth", "Bluetooth"),
    Row("Ultra Wideband", "UltraWideband"),
    Row("Audio In", "SoundIn"),
    Row("Audio Out", "SoundOut"),
    Row("Infrared", "Infrared"),
    Heading("Sensors"),
    Row("Sensors", "PhoneSensors"),
    Heading("Power"),
    Row("Battery", "Battery"),
    Row("Battery Capacity", "BatteryCapacity"),
    Row("Battery Life", "BatteryLife"),
    Row("Power", "Power"),
    Row("Power Source", "PowerSource"),
    Row("Line Voltage", "LineVoltage"),
    Heading("Environmental"),
    Row("Water Resistance", "WaterResistance"),
};

constexpr LayoutEntry kScanner[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Number", "FamilyNumber"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("Colors", "Colors"),
    Row("System Requirements", "SystemRequirements"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Heading("Scanner"),
    Row("Type", "Type"),
    Row("Resolution", "ScannerResolution"),
    Row("Color Depth", "ColorDepth"),
    Row("Scanning Area", "ScanArea"),
    Row("Speed", "Speed"),
    Heading("Software"),
    Row("Bundled Software", "BundledSoftware"),
    Row("Photo Formats", "PhotoFormats"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Heading("Power"),
    Row("Power", "Power"),
};

constexpr LayoutEntry kAccessory[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Number", "FamilyNumber"),
    Row("EMC", "EMC"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("Colors", "Colors"),
    Row("System Requirements", "SystemRequirements"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Heading("Input"),
    Row("Tracking", "Tracking"),
    Row("Buttons", "Buttons"),
    Row("Total Keys", "TotalKeys"),
    Row("Alphanumeric and Punctuation Keys", "AlphaKeys"),
    Row("Numeric Keypad Keys", "NumericKeys"),
    Row("Navigation Keys", "CursorKeys"),
    Row("Control and Modifier Keys", "ControlModifierKeys"),
    Row("Action Keys", "ActionKeys"),
    Row("Special Keys", "SpecialKeys"),
    Row("Input Method", "InputMethod"),
    Row("Digitizing Area", "TabletArea"),
    Row("Resolution", "ScannerResolution"),
    Row("Data Transfer Rate", "DataTransferRate"),
    Heading("Software"),
    Row("Original OS", "OriginalMacOS"),
    Row("Bundled Software", "BundledSoftware"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Row("Audio In", "SoundIn"),
    Row("Audio Out", "SoundOut"),
    Heading("Sensors"),
    Row("Sensors", "PhoneSensors"),
    Heading("Power"),
    Row("Power", "Power"),
    Row("Battery", "Battery"),
    Row("Battery Capacity", "BatteryCapacity"),
    Row("Battery Life", "BatteryLife"),
    Heading("Environmental"),
    Row("Power Consumption", "PowerConsumption"),
    UnitRow("Operating Temperature", "OpTempUS", "OpTempMetric"),
    Row("Water Resistance", "WaterResistance"),
};

}  // namespace

Layout TelecomLayout() {
    return kTelecom;
}

Layout SpeakerLayout() {
    return kSpeaker;
}

Layout ScannerLayout() {
    return kScanner;
}

Layout AccessoryLayout() {
    return kAccessory;
}

}  // namespace compare
