#pragma once

namespace specsheet {

class ModelPage;
class SheetWriter;

// The segment layouts of the page groups, one file per group.

// The Apple series computers (AppleSeriesPages.cpp).
void AppleSeriesGeneral(const ModelPage& page, SheetWriter& out);
void AppleSeriesSoftware(const ModelPage& page, SheetWriter& out);
void AppleSeriesMemoryAndGraphics(const ModelPage& page, SheetWriter& out);
void AppleSeriesConnections(const ModelPage& page, SheetWriter& out);

// The 18 Mac categories (MacPages.cpp).
void MacGeneral(const ModelPage& page, SheetWriter& out);
void MacSoftware(const ModelPage& page, SheetWriter& out);
void MacMemoryAndGraphics(const ModelPage& page, SheetWriter& out);
void MacConnections(const ModelPage& page, SheetWriter& out);

// External displays (DisplayPages.cpp).
void DisplayGeneral(const ModelPage& page, SheetWriter& out);
void DisplaySoftware(const ModelPage& page, SheetWriter& out);
void DisplayDisplay(const ModelPage& page, SheetWriter& out);
void DisplayChipAndMemory(const ModelPage& page, SheetWriter& out);
void DisplayConnections(const ModelPage& page, SheetWriter& out);

// Drives and storage products (StoragePages.cpp).
void StorageGeneral(const ModelPage& page, SheetWriter& out);
void StorageStorage(const ModelPage& page, SheetWriter& out);
void StorageConnections(const ModelPage& page, SheetWriter& out);

// The Newtons (NewtonPages.cpp).
void NewtonGeneral(const ModelPage& page, SheetWriter& out);
void NewtonSoftware(const ModelPage& page, SheetWriter& out);
void NewtonChipAndMemory(const ModelPage& page, SheetWriter& out);
void NewtonConnections(const ModelPage& page, SheetWriter& out);

// The phones and the four iPad categories (HandheldPages.cpp).
void HandheldGeneral(const ModelPage& page, SheetWriter& out);
void HandheldSoftware(const ModelPage& page, SheetWriter& out);
void HandheldChipAndMemory(const ModelPage& page, SheetWriter& out);
void HandheldConnections(const ModelPage& page, SheetWriter& out);

// The Vision Pro (VisionProPages.cpp).
void VisionProGeneral(const ModelPage& page, SheetWriter& out);
void VisionProSoftware(const ModelPage& page, SheetWriter& out);
void VisionProChipAndMemory(const ModelPage& page, SheetWriter& out);
void VisionProConnections(const ModelPage& page, SheetWriter& out);

// The watches (WatchPages.cpp).
void WatchGeneral(const ModelPage& page, SheetWriter& out);
void WatchSoftware(const ModelPage& page, SheetWriter& out);
void WatchChipAndMemory(const ModelPage& page, SheetWriter& out);
void WatchConnections(const ModelPage& page, SheetWriter& out);

// The iPods (IPodPages.cpp).
void IPodGeneral(const ModelPage& page, SheetWriter& out);
void IPodSoftware(const ModelPage& page, SheetWriter& out);
void IPodChipAndMemory(const ModelPage& page, SheetWriter& out);
void IPodConnections(const ModelPage& page, SheetWriter& out);

// The ten software categories (SoftwarePages.cpp).
void SoftwareGeneral(const ModelPage& page, SheetWriter& out);

// The printers (PrinterPages.cpp).
void PrinterGeneral(const ModelPage& page, SheetWriter& out);
void PrinterChipAndMemory(const ModelPage& page, SheetWriter& out);
void PrinterConnections(const ModelPage& page, SheetWriter& out);

// The home views (HomeViewPages.cpp).
void HomeViewGeneral(const ModelPage& page, SheetWriter& out);
void HomeViewSoftware(const ModelPage& page, SheetWriter& out);
void HomeViewChipAndMemory(const ModelPage& page, SheetWriter& out);
void HomeViewConnections(const ModelPage& page, SheetWriter& out);

// The Apple TVs (AppleTVPages.cpp).
void AppleTVGeneral(const ModelPage& page, SheetWriter& out);
void AppleTVSoftware(const ModelPage& page, SheetWriter& out);
void AppleTVChipAndMemory(const ModelPage& page, SheetWriter& out);
void AppleTVConnections(const ModelPage& page, SheetWriter& out);

// The Wi-Fi base stations (BaseStationPages.cpp).
void BaseStationGeneral(const ModelPage& page, SheetWriter& out);
void BaseStationConnections(const ModelPage& page, SheetWriter& out);

// The digital cameras (CameraPages.cpp).
void CameraGeneral(const ModelPage& page, SheetWriter& out);
void CameraCamera(const ModelPage& page, SheetWriter& out);
void CameraConnections(const ModelPage& page, SheetWriter& out);

// The scanners (ScannerPages.cpp).
void ScannerGeneral(const ModelPage& page, SheetWriter& out);
void ScannerSoftware(const ModelPage& page, SheetWriter& out);
void ScannerConnections(const ModelPage& page, SheetWriter& out);

// Speakers, earphones and microphones (SpeakerPages.cpp).
void SpeakerGeneral(const ModelPage& page, SheetWriter& out);
void SpeakerSoftware(const ModelPage& page, SheetWriter& out);
void SpeakerChipAndMemory(const ModelPage& page, SheetWriter& out);
void SpeakerConnections(const ModelPage& page, SheetWriter& out);

// Mice, keyboards and other accessories (AccessoryPages.cpp).
void AccessoryGeneral(const ModelPage& page, SheetWriter& out);
void AccessorySoftware(const ModelPage& page, SheetWriter& out);
void AccessoryConnections(const ModelPage& page, SheetWriter& out);

// The components (ComponentPages.cpp).
void ComponentGeneral(const ModelPage& page, SheetWriter& out);
void ComponentConnections(const ModelPage& page, SheetWriter& out);

// The modems (TelecomPages.cpp).
void TelecomGeneral(const ModelPage& page, SheetWriter& out);
void TelecomConnections(const ModelPage& page, SheetWriter& out);

}  // namespace specsheet
