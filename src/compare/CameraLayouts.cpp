// The comparison layouts of cameras, components and storage.
#include "compare/ComparisonLayouts.h"

namespace compare {

namespace {

constexpr LayoutEntry kCamera[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Number", "FamilyNumber"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("System Requirements", "SystemRequirements"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Heading("Storage"),
    Row("Capacity", "Capacity"),
    Heading("Camera"),
    Row("Image", "ImageBit"),
    Row("Resolution", "CameraResolution"),
    Row("Optics", "Optics"),
    Row("Lens Focal Length", "LensFocal"),
    Row("Range", "CameraRange"),
    Row("Shutter Speed", "ShutterSpeed"),
    Heading("Media"),
    Row("Photo Formats", "PhotoFormats"),
    Heading("Connections"),
    Row("Audio", "Audio"),
    Row("Ports", "Ports"),
    Heading("Power"),
    Row("Power", "Power"),
};

constexpr LayoutEntry kComponent[] = {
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
    Heading("Components"),
    Row("Type", "Type"),
    Row("Processor", "Processor"),
    Row("Processor Speed", "ProcessorSpeed"),
    Row("Processor Cores", "ProcessorCores"),
    Row("Coprocessor", "Coprocessor"),
    Row("Cache", "Cache"),
    Row("Family", "ProcessorFamily"),
    Row("Architecture", "ProcessorArchitecture"),
    Row("Manufacturing Process", "ProcessorManufactureProcess"),
    Row("Built-in Memory", "RAMLogicBoard"),
    Row("Maximum Memory", "RAMMax"),
    Row("Memory Slots", "RAMSlots"),
    Row("Minimum Speed", "RAMSpeed"),
    Row("Graphics Card", "GraphicsCard"),
    Row("Graphics Memory", "GraphicsCardMem"),
    Row("Wireless Data Rate", "WirelessDateRate"),
    Row("Range", "APRange"),
    Row("Compatibility", "APCompatibility"),
    Row("Frequency", "FBand"),
    Row("Data Transfer Rate", "DataTransferRate"),
    Row("File System Formats", "FileSystemSupport"),
    Row("TV Tuner Support", "TVTuner"),
    Row("Frequency Range", "FrequencyRange"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Row("Ports", "Ports"),
    Heading("Power"),
    Row("Maximum Continuous Power", "MaxWatts"),
    Heading("Environmental"),
    UnitRow("Operating Temperature", "OpTempUS", "OpTempMetric"),
    UnitRow("Nonoperating Temperature", "NonOpTempUS", "NonOpTempMetric"),
    UnitRow("Relative Humidity", "Humidity", "Humidity"),
    UnitRow("Maximum Operating Altitude", "AltitudeUS", "AltitudeMetric"),
};

constexpr LayoutEntry kStorage[] = {
    Heading("Overview"),
    Row("Introduced", "Introduction"),
    Row("Discontinued", "Discontinued"),
    Row("Model Identifier", "MachID"),
    Row("Model Number", "FamilyNumber"),
    Row("Order Number", "OrderNumber"),
    PriceRow(),
    Row("Support Status", "SupportStatus"),
    Row("Colors", "Colors"),
    UnitRow("Weight and Dimensions", "DimensionsUS", "DimensionsMetric"),
    Row("System Requirements", "SystemRequirements"),
    Row("Rack Support", "RackSupport"),
    Heading("Storage"),
    Row("Capacity", "Capacity"),
    Row("Data Transfer Rate", "DataTransferRate"),
    Row("Bays", "ExpansionBays"),
    Row("Hard Drive Interface", "HDBus"),
    Row("Cache", "Cache"),
    Row("ADM Compatibility", "ADMCompatibility"),
    Row("File System Formats", "FileSystemSupport"),
    Heading("Connections"),
    Row("Connection", "Connection"),
    Row("Ports", "Ports"),
    Heading("Power"),
    Row("Power", "Power"),
    Row("Battery Life", "BatteryLife"),
    Row("Maximum Continuous Power", "MaxWatts"),
    Row("Line Voltage", "LineVoltage"),
    Heading("Environmental"),
    Row("Acoustical Performance", "AcousticalPerformance"),
    UnitRow("Operating Temperature", "OpTempUS", "OpTempMetric"),
    UnitRow("Nonoperating Temperature", "NonOpTempUS", "NonOpTempMetric"),
    UnitRow("Relative Humidity", "Humidity", "Humidity"),
    UnitRow("Maximum Operating Altitude", "AltitudeUS", "AltitudeMetric"),
};

}  // namespace

Layout CameraLayout() {
    return kCamera;
}

Layout ComponentLayout() {
    return kComponent;
}

Layout StorageLayout() {
    return kStorage;
}

}  // namespace compare
