#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "trivia/TriviaWindow.h"

class plistDict;

namespace test {

inline const QString kNoSpecificModel = QStringLiteral("9D04FDF5-2476-46DD-9F3A-240784EF482A");

// A catalog and preferences of the test's own in App(), a main screen of 1440 × 900, and
// a shuffle that keeps the order unless a test sets another. The trivia window is closed
// at the end.
class TriviaTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Appends `count` entries, question "Question n" (n from 0), with `answers` answers
    // "Answer n.a", the right one `right`, about no specific model.
    void addEntries(int count, int answers = 4, qint64 right = 0);
    plistDict* trivia() const;
    plistDict* prefsRoot() const;

    TriviaWindow* openTrivia();
    // Clicks the answer in the slot, as the user does.
    void answerSlot(int slot);
    // The slot that shows the right answer of the question on screen.
    int rightSlot();
    void pressReturn();
    static void closeTrivia();
};

}  // namespace test
