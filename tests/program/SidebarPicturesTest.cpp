#include <gtest/gtest.h>

#include <QImage>

#include "app/Application.h"
#include "kit/ScriptedPrompts.h"
#include "shell/AppearanceNotifier.h"
#include "shell/InterfaceMethods.h"
#include "shell/SidebarIcons.h"

namespace {

// Every tag that has a picture of its own, a shipped one or a system one.
const char* const kTagsWithPictures[] = {
    "sb.allmodels",      "sb.currentmodels", "sb.thismac",   "sb.history",       "sb.timeline",
    "sb.timeline.years", "sb.desktops",      "sb.notebooks", "sb.devices",       "sb.peripherals",
    "sb.servers",        "sb.software",      "sb.category",  "sb.smartcategory", "sb.mm",
    "sb.mm.green",       "sb.mm.yellow",     "sb.mm.red",    "sb.mm.archive",    "sb.spec",
    "sb.contact",        "sb.web",           "sb.document",  "sb.folder"};

void expectEveryTagHasAPicture() {
    for (const char* tag : kTagsWithPictures) {
        for (const bool doubleDensity : {false, true}) {
            EXPECT_FALSE(InfoWindowMethods::SidebarIcons(tag, doubleDensity).isNull())
                << tag << (doubleDensity ? " at double density" : "");
        }
    }
}

TEST(SidebarPictures, AfterStartUpEveryTagHasItsPictureAtBothDensities) {
    const kit::ScriptedPrompts prompts(
        [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    App().Event_Open();
    expectEveryTagHasAPicture();
    App().JoinLoaderThreads();
}

TEST(SidebarPictures, AnAppearanceChangeMakesTheSystemPicturesAgain) {
    InterfaceMethods::SBIconThisMac = QImage();
    InterfaceMethods::SBIconFolder = QImage();
    emit InterfaceMethods::Notifications().AppearanceChanged();
    expectEveryTagHasAPicture();
}

}  // namespace
