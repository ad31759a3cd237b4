#pragma once

#include <QPointer>
#include <QString>
#include <deque>
#include <functional>

#include "kit/Window.h"

class QLabel;
class VXModelViewer;

namespace kit {
class ProgressWheel;
}  // namespace kit

// The hidden window through which the model window, the main window and the My Model
// editor print a catalog model or a My Models entry: the printable page goes into its own
// view, without scripts, and once loaded is printed through the print panel, a sheet on
// the window that asked. One print runs at a time; a request made meanwhile waits for it.
class PrintFromMainWindow : public kit::Window {
    Q_OBJECT

  public:
    // The open print window, or a new hidden one.
    static PrintFromMainWindow* Instance();

    void PrintModelWindow(const QString& category, qint64 modelIndex, kit::Window* caller);
    void PrintMyModelWindow(const QString& modelUUID, qint64 entryIndex, kit::Window* caller);

    // Whether a print is on its way (loading, its panel open or printing).
    bool isPrinting() const { return printing_; }

    QPointer<kit::Window> PrintRootWindow;

    VXModelViewer* PrintView = nullptr;
    kit::ProgressWheel* ProgressWheel1 = nullptr;
    QLabel* Label1 = nullptr;

  private:
    PrintFromMainWindow();
    void PrintView_DocumentComplete();
    void request(std::function<void()> print);
    void printModel(const QString& category, qint64 modelIndex, kit::Window* caller);
    void printEntry(const QString& modelUUID, qint64 entryIndex, kit::Window* caller);
    void loadPage(const QString& page);
    void printEnded();

    bool printing_ = false;
    std::deque<std::function<void()>> waiting_;
};
