#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <ostream>
#include <vector>

#include "app/AppFixture.h"
#include "kit/Window.h"
#include "shell/Menu.h"
#include "support/FixtureCatalog.h"

// Readable texts in assertion messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace test {

// What the windows that are not built yet were asked to do, in order ("ModelWindow",
// "IWBuildModel iMacs 0 General", "AboutBox", ...).
struct WindowRequests {
    QStringList calls;
    // The model windows made through the ModelWindow seam.
    std::vector<QPointer<kit::Window>> modelWindows;
};

// An application object with a menu bar of its own (never the program's), the window
// seams answered by recorders, and the desktop and screens replaced.
class AppCoreTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A preferences file holding these root entries, opened as App().prefs.
    void openPreferences(const QByteArray& rootEntries = {});
    // The fixture catalog, loaded and accepted.
    void loadCatalog();
    plistDict* prefsRoot();

    // A shown window with a title and, when given, a marker colour.
    kit::Window* openWindow(const QString& title, QRgb marker = 0, const QSize& size = {400, 300});
    // The desktop-wide settings file holding these entries; none when empty.
    static void writeGlobalPreferences(const QByteArray& entries);
    // Writes the user's window-tabbing setting, or removes it when empty.
    static void setTabbingMode(const QString& mode);

    Menu& bar();

    WindowRequests requests_;
    QList<QUrl> opened_;  // what went to the desktop

  private:
    std::unique_ptr<Menu> bar_;
    std::unique_ptr<FixtureCatalog> catalog_;
    std::vector<QPointer<kit::Window>> windows_;
};

}  // namespace test
