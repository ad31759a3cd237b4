#pragma once

#include "platform/Updater.h"

// The application's updater: it writes every event to the system log and answers the user
// through the program's alerts and save panel.
class VXSUUpdater : public platform::Updater {
  protected:
    void didFindValidUpdate(const platform::AppcastItem* item) override;
    void didFinishLoadingAppcast(const platform::Appcast* appcast) override;
    void updaterDidNotFindUpdate() override;
    void willInstallUpdate(const platform::AppcastItem* item) override;
    void didAbortWithError(const platform::UpdateError* error) override;
    void didDownloadUpdate(const platform::AppcastItem* item) override;
    void didExtractUpdate(const platform::AppcastItem* item) override;
    void failedToDownloadUpdate(const platform::AppcastItem* item,
                                const platform::UpdateError* error) override;
    void willDownloadUpdate(const platform::AppcastItem* item, const QUrl* request) override;
    void willExtractUpdate(const platform::AppcastItem* item) override;

    bool offerUpdate(const platform::AppcastItem& item) override;
    QString chooseDownloadFile(const platform::AppcastItem& item) override;
    void showUpToDate() override;
    void showUpdateError(const QString& message, const QString& explanation) override;
    void showDownloadSaved(const QString& file) override;

  private:
    void log(const QString& message);
    void logEvent(const char* event);
    void logError(const platform::UpdateError* error);
};
