#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// What the switch and the refresh share of iCloud Drive storage.
namespace VXCloud::detail {

// Shows the main window's iCloud progress wheel for its lifetime, so that every way out of
// a switch or a tick hides it again.
class ProgressWheelShown {
  public:
    ProgressWheelShown();
    ~ProgressWheelShown();
    ProgressWheelShown(const ProgressWheelShown&) = delete;
    ProgressWheelShown& operator=(const ProgressWheelShown&) = delete;
};

// The container's Documents folder, made when missing. Throws VXError when it cannot be
// made.
QString documentsFolder(const QString& container);
// The container when it is known and its folder exists.
std::optional<QString> existingContainer();
// When the file was last modified; nothing when it does not exist.
std::optional<QDateTime> modificationTime(const QString& file);

// Back to the local document: stops the refresh, shows the alert, turns the setting off
// and opens the local collection. The timer stops first, so that no tick starts while the
// alert is open.
void fallBackToLocal(void (*alert)());
void folderNotAvailableFallBack();

}  // namespace VXCloud::detail
