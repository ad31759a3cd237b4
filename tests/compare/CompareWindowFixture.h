#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>
#include <vector>

#include "compare/Compare.h"
#include "kit/ScriptedPrompts.h"
#include "store/plist.h"

namespace test {

// The comparison window over a catalog of four iMacs, preferences and Resources made by
// the test, connected as the program connects it. Links to the desktop are recorded.
class CompareWindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the models (indices into the category, "iMacs" unless named) into "Comparison".
    void setComparison(const std::vector<qint64>& indices,
                       const QString& category = QStringLiteral("iMacs"));
    // What File > Compare does once the models are stored: build, take the window, load.
    Compare* compare(const std::vector<qint64>& indices,
                     const QString& category = QStringLiteral("iMacs"));
    // Waits until the window's page has loaded and its text has been read.
    static bool waitForPage(Compare* window, const QString& text);
    static QVariant evaluate(Compare* window, const QString& script);
    plistDict* prefs() const;
    // The catalog record of one of the four iMacs, for a test to add fields to.
    plistDict* iMac(qint64 index) const;
    // Removes the preference when it is there.
    void forget(const QString& key) const;
    plistDict* remembered() const;

    QString resources_;
    QList<QUrl> opened_;  // what went to the desktop
    kit::ScriptedPrompts prompts_;

  private:
    std::unique_ptr<plist> catalog_;
};

}  // namespace test
