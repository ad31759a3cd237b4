/*
 * Tests the text field that completes what is typed from its list of words. The table test sends
 * each case's keys one at a time to a fresh field, then compares the text and the selected tail.
 * The second test follows the Suppress flag, which Backspace sets and another key clears, and
 * which also governs text set by code.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "dialogs/AutoComplete.h"
#include "shell/QtPrinters.h"

namespace {

// Typing: "\b" is Backspace, "\x7f" forward Delete, "\x01" Select All; other characters
// are typed as they stand.
void type(AutoComplete& field, const QString& keys) {
    // Keys go in singly because each one can complete the text, and the next then acts on the
    // selection this leaves.
    for (QChar key : keys) {
        if (key == u'\b') {
            QTest::keyClick(&field, Qt::Key_Backspace);
        } else if (key == u'\x7f') {
            QTest::keyClick(&field, Qt::Key_Delete);
        } else if (key == u'\x01') {
            field.selectAll();
        } else {
            QTest::keyClicks(&field, QString(key));
        }
    }
}

struct CompletionCase {
    const char* name;
    QStringList words;
    QString keys;
    QString text;
    QString selected;
};

TEST(AutoComplete, CompletesTheFirstWordTheTextBegins) {
    // With this list "imac g" becomes "iMac G3" with "3" selected. Typing "4" replaces that "3",
    // and the text "iMac G4" now matches the third word exactly, so nothing stays selected.
    const QStringList imacs = {"iMac", "iMac G3", "iMac G4"};
    const std::vector<CompletionCase> cases = {
        {"the tail is selected", imacs, "imac g", "iMac G3", "3"},
        {"typing on replaces the tail", imacs, "imac g4", "iMac G4", ""},
        {"the word's own letter case", {"iMac"}, "IMAC", "iMac", ""},
        {"first in list order wins", {"iMac G3", "iMac"}, "imac", "iMac G3", " G3"},
        {"no word begins so", imacs, "mac", "mac", ""},
        {"Backspace removes the tail only", {"iMac G3"}, "imac\b", "iMac", ""},
        {"the next other key completes again", {"iMac G3"}, "imac\b ", "iMac G3", "G3"},
        {"forward Delete completes at once", {"iMac G3"}, "imac\x7f", "iMac G3", " G3"},
        {"an emptied field stays empty", imacs, "imac\x01\x7f", "", ""},
        {"an empty list", {}, "imac", "imac", ""},
        {"a list of empty texts", {"", ""}, "i", "i", ""},
        {"a shorter word never matches", {"iM", "iMac"}, "ima", "iMac", "c"},
    };
    for (const CompletionCase& c : cases) {
        // A new field for each case keeps a Backspace in one case from suppressing completion in
        // the next.
        AutoComplete field;
        field.Words = c.words;
        type(field, c.keys);
        EXPECT_EQ(field.text(), c.text) << c.name;
        EXPECT_EQ(field.selectedText(), c.selected) << c.name;
        // Without a selection selectionStart is -1, so the position is checked only when a tail is
        // expected. For "iMac G3" with "3" selected it is 7 - 1 = 6.
        if (!c.selected.isEmpty()) {
            EXPECT_EQ(field.selectionStart(), c.text.size() - c.selected.size()) << c.name;
        }
    }
}

TEST(AutoComplete, OnlyBackspaceSuppressesAndTextSetByCodeFollowsTheLastKey) {
    AutoComplete field;
    field.Words = {"Mac Pro"};
    field.setText("mac");
    EXPECT_EQ(field.text(), "Mac Pro");

    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_TRUE(field.Suppress);
    field.setText("mac");
    EXPECT_EQ(field.text(), "mac");

    // Left changes no text, yet it ends the suppression: what counts is the last key, not the last
    // edit.
    QTest::keyClick(&field, Qt::Key_Left);
    EXPECT_FALSE(field.Suppress);
}

}  // namespace
