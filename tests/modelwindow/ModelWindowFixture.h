#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "kit/ScriptedPrompts.h"
#include "modelwindow/ModelWindow.h"
#include "store/plist.h"
#include "support/TestEnvironment.h"

namespace test {

using Fields = std::initializer_list<std::pair<QString, QString>>;

// What the fake chime player was asked to do: "play <file name> <volume>" and "stop".
struct ChimeCalls {
    QStringList calls;
};

// The model window over a catalog, preferences and Resources made by the test: segment
// definitions in Templates, chimes, icons. The page builder's slot holds a fake that writes
// a small page naming the model and segment; model windows open through the program's own
// connection.
class ModelWindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a model to the category; the test definition as TemplateFile and a UUID are
    // added unless given.
    plistDict* addModel(const QString& category, Fields fields);
    // A segment definition file in Templates with one dict per title.
    void writeDefinition(const QString& fileName, const QStringList& titles);
    void writeResource(const QString& relativePath, const QByteArray& content);
    plistDict* prefs() const;

    // Opens the model as the application core does.
    ModelWindow* open(const QString& category, qint64 index);
    // The one model window of that title, or nullptr.
    static ModelWindow* windowTitled(const QString& title);
    // Waits until the window's page has loaded and its text has been read.
    bool waitForPage(ModelWindow* window, const QString& text);
    QVariant evaluate(ModelWindow* window, const QString& script);

    QString resources_;
    QStringList builds_;    // "category index segment", as the page builder was asked
    QStringList requests_;  // other windows the application asked for
    QList<QUrl> opened_;    // what went to the desktop
    std::shared_ptr<ChimeCalls> chimes_ = std::make_shared<ChimeCalls>();
    kit::ScriptedPrompts prompts_;

  private:
    std::unique_ptr<plist> catalog_;
};

}  // namespace test
