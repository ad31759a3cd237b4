// The sidebar's text size, width and background.

#include "kit/ToolbarItem.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SidebarPreferences.h"
#include "mainwindow/SidebarRow.h"
#include "mainwindow/SidebarSeams.h"
#include "mainwindow/VisualEffectView.h"
#include "platform/SystemFonts.h"
#include "platform/SystemInfo.h"

using namespace sidebar;

namespace {

constexpr int kSmallSidebarWidth = 220;
constexpr int kLargeSidebarWidth = 230;
constexpr int kSidebarCheckEdge = 240;

}  // namespace

void MainWindow::CheckSourceText() {
    const QString sourceText =
        PreferenceString(QStringLiteral("SourceText"), QStringLiteral("Small"));
    mainwindow::modelListFilling().SetTextSizes(platform::RegularSystemFontSize,
                                                platform::SmallSystemFontSize);
    const int width = clist->width();
    const bool large = SameText(sourceText, QStringLiteral("Large"));
    const int target = large ? kLargeSidebarWidth : kSmallSidebarWidth;
    const QString sizeStep = large ? QStringLiteral("2") : QStringLiteral("1");
    clist->RefreshForSBSize(sizeStep);
    mmlist->RefreshForSBSize(sizeStep);
    if (target != width) {
        imSplitter1->MoveSplitter(target - width, 0);
    }
    if (platform::SystemInfo::osVersionAtLeast(15) && MainToolbar != nullptr &&
        MainToolbar->BtInsightsItem != nullptr) {
        MainToolbar->BtInsightsItem->setItemEnabled(myModelsCount() > 0);
    }
}

void MainWindow::CheckSidebarSize_Action() {
    if (imSplitter1->x() > kSidebarCheckEdge) {
        CheckSourceText();
    }
}

void MainWindow::SidebarBackground_Open() {
    auto* material =
        new VisualEffectView(VisualEffectView::Material::Sidebar,
                             VisualEffectView::Blending::BehindWindow, SidebarBackground);
    material->lower();
}

void MainWindow::SidebarBackground_Paint(QPainter&) {}
