#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "kit/ScriptedPrompts.h"

class plistDict;

namespace test {

// A catalog and preferences of the test's own in App(), a main screen of 1440 × 900, the
// category list filled, model windows recorded instead of opened, and every window closed
// at the end.
class DialogsTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Appends models of these names to the category.
    void addModels(const QString& category, const QStringList& names);
    plistDict* prefsRoot() const;
    static void closeAllWindows();

    QStringList opened_;  // "name category index" of each model asked for
    kit::ScriptedPrompts prompts_;
};

}  // namespace test
