#include <gtest/gtest.h>

#include "StoreTestSupport.h"

using store::RGBColor;
using storetest::emptyDocument;
using storetest::FakeWindow;

TEST(plistColors, ColoursAreSixUpperCaseHexDigits) {
    auto doc = emptyDocument();
    plistDict* root = doc->root();
    const std::pair<RGBColor, QString> cases[] = {
        {{255, 0, 128}, "FF0080"},
        {{0, 10, 5}, "000A05"},
        {{0, 0, 0}, "000000"},
        {{300, -4, 171}, "FF00AB"},
    };
    for (const auto& [color, text] : cases) {
        root->SetColor("c", color);
        EXPECT_EQ(root->GetType("c"), "string");
        EXPECT_EQ(root->GetValue("c"), text);
        const RGBColor back = root->GetColor("c");
        EXPECT_EQ(root->GetValue("c"), text);
        EXPECT_EQ(back, (RGBColor{std::clamp(color.red, 0, 255), std::clamp(color.green, 0, 255),
                                  std::clamp(color.blue, 0, 255)}));
    }
}

TEST(plistColors, AMissingColourIsStoredAsBlackOrTheDefault) {
    auto doc = emptyDocument();
    EXPECT_EQ(doc->root()->GetColor("c"), RGBColor{});
    EXPECT_EQ(doc->root()->GetValue("c"), "000000");
    EXPECT_EQ(doc->root()->GetColor("d", {1, 2, 3}), (RGBColor{1, 2, 3}));
    EXPECT_EQ(doc->root()->GetValue("d"), "010203");
}

TEST(plistColors, AColourKeyOfAnotherTypeIsRefused) {
    auto doc = emptyDocument();
    doc->root()->SetInteger("c", 5);
    EXPECT_EQ(doc->root()->GetColor("c", {9, 9, 9}), RGBColor{});
    EXPECT_EQ(doc->errorMessage(), "Type Mismatch: c is a integer");
    doc->root()->SetColor("c", {1, 1, 1});
    EXPECT_EQ(doc->errorMessage(), "Type Mismatch: c is a integer");
    EXPECT_EQ(doc->root()->GetValue("c"), "5");
}

TEST(plistColors, AppendColorNeedsAnArray) {
    auto doc = emptyDocument();
    plistDict* prefs = doc->root()->child("Prefs");
    prefs->AppendColor({1, 2, 3});
    EXPECT_EQ(doc->errorMessage(), "Prefs is not an array");
    EXPECT_EQ(prefs->count(), 0);
    doc->root()->AddArray("Labels");
    doc->root()->child("Labels")->AppendColor({1, 2, 3});
    EXPECT_EQ(doc->root()->child("Labels")->GetString("0"), "010203");
    EXPECT_FALSE(doc->root()->child("Labels")->HasSearchMark("0"));
}

TEST(plistWindows, SetWindowThenGetWindowRestoresTitleAndFrame) {
    auto doc = emptyDocument();
    FakeWindow window;
    window.titleText = "Main";
    window.x = 10, window.y = 20, window.w = 300, window.h = 400;
    doc->root()->SetWindow("Main", window);
    plistDict* entry = doc->root()->child("Main");
    entry->SetString("extra", "kept");
    window.x = 11;
    window.titleText = "Renamed";
    doc->root()->SetWindow("Main", window);
    EXPECT_EQ(entry->GetString("extra"), "kept");
    EXPECT_EQ(storetest::saveAndRead(*doc),
              storetest::document("\t<key>Main</key>\n\t<dict>\n"
                                  "\t\t<key>windowName</key>\n\t\t<string>Renamed</string>\n"
                                  "\t\t<key>WindowPos</key>\n\t\t<dict>\n"
                                  "\t\t\t<key>left</key>\n\t\t\t<integer>11</integer>\n"
                                  "\t\t\t<key>top</key>\n\t\t\t<integer>20</integer>\n"
                                  "\t\t\t<key>width</key>\n\t\t\t<integer>300</integer>\n"
                                  "\t\t\t<key>height</key>\n\t\t\t<integer>400</integer>\n"
                                  "\t\t</dict>\n"
                                  "\t\t<key>extra</key>\n\t\t<string>kept</string>\n"
                                  "\t</dict>\n"));
    FakeWindow restored;
    doc->root()->GetWindow("Main", restored);
    EXPECT_EQ(restored.titleText, "Renamed");
    EXPECT_EQ(restored.x, 11);
    EXPECT_EQ(restored.h, 400);
}

TEST(plistWindows, GetWindowOfAMissingKeyStoresThePresentWindow) {
    auto doc = emptyDocument();
    FakeWindow window;
    window.titleText = "T";
    window.x = 1, window.y = 2, window.w = 3, window.h = 4;
    doc->root()->GetWindow("W", window);
    EXPECT_EQ(window.titleText, "T");
    EXPECT_EQ(window.w, 3);
    EXPECT_EQ(doc->root()->child("W")->child("WindowPos")->GetInteger("height"), 4);
}

TEST(plistWindows, AnEntryWithoutAFrameGivesZeros) {
    auto doc = emptyDocument();
    doc->root()->child("W")->SetString("windowName", "Only title");
    FakeWindow window;
    window.x = 5, window.w = 5;
    doc->root()->GetWindow("W", window);
    EXPECT_EQ(window.titleText, "Only title");
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.w, 0);
    EXPECT_EQ(doc->root()->child("W")->child("WindowPos")->count(), 4);
}

TEST(plistWindows, AppendWindowAddsADictionaryElement) {
    auto doc = emptyDocument();
    doc->root()->AddArray("Open");
    plistDict* open = doc->root()->child("Open");
    FakeWindow window;
    window.titleText = "iMac";
    window.y = 7;
    open->AppendWindow(window);
    ASSERT_NE(open->index(0), nullptr);
    EXPECT_EQ(open->index(0)->GetString("windowName"), "iMac");
    EXPECT_EQ(open->index(0)->child("WindowPos")->GetInteger("top"), 7);
    doc->root()->AppendWindow(window);
    EXPECT_EQ(doc->errorMessage(), "root is not an array");
}
