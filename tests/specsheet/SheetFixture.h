#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

#include "specsheet/SheetWriter.h"

class plist;
class plistDict;

// Readable failures for texts and lists of lines.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace sheettest {

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// A small catalog, history document and preferences in memory, handed to appServices(),
// and a Resources folder of the test's own for pictures. The edition flag, the display
// density and the documents are put back afterwards.
class SheetFixture : public ::testing::Test {
  protected:
    SheetFixture();
    ~SheetFixture() override;

    // Appends a record to the category's array and gives it.
    plistDict* addModel(const QString& category, Fields fields);
    // The history entry of the model with that UUID.
    plistDict* addHistory(const QString& uuid, Fields fields);
    plistDict* catalogRoot() const;
    plistDict* historyRoot() const;
    plistDict* preferences() const;
    void withoutHistoryDocument();
    void useRetinaGraphics(bool retina);

    // A PNG file (header only) of that pixel size at the path below Resources/Images.
    QString addPicture(const QString& relativePath, int width, int height);
    QString imagesFolder() const;

    // The lines the writers write while `write` runs with a page open.
    template <typename Write>
    QStringList linesOf(Write write);
    // The page IWBuildModel leaves in the page handover file.
    QStringList builtPage(const QString& category, qint64 index, const QString& segment);

  private:
    QStringList openPage(const std::function<void()>& write);

    std::unique_ptr<plist> catalog_;
    std::unique_ptr<plist> history_;
    std::unique_ptr<plist> preferences_;
    bool edition_;
};

template <typename Write>
QStringList SheetFixture::linesOf(Write write) {
    return openPage(std::function<void()>(write));
}

// Records what a layout asks of the page, one line per call: "# heading",
// "label | key", "line ...", "details kind | text | address", "photo kind | licence |
// address | source", "marketing".
class TraceRecorder : public specsheet::SheetWriter {
  public:
    QStringList trace;

    void AddHeading(const QString& heading) override { trace << "# " + heading; }
    void CreateEntry(const QString& label, const QString& fieldKey) override {
        trace << label + " | " + fieldKey;
    }
    void WriteLine(const QString& line) override { trace << "line " + line; }
    void AddHistoryDetails(const QString& kind, const QString& text,
                           const QString& address) override {
        trace << "details " + kind + " | " + text + " | " + address;
    }
    void AddHistoryPhotoCredit(const QString& kind, const QString& licence,
                               const QString& licenceAddress,
                               const QString& sourceAddress) override {
        trace << "photo " + kind + " | " + licence + " | " + licenceAddress + " | " + sourceAddress;
    }
    void AddProjectNameTagline() override { trace << "marketing"; }
};

// Compares the text with the golden file under tests/fixtures/specsheet, which is checked
// by hand; with VX_UPDATE_GOLDEN=1 in the environment the file is rewritten instead.
void expectGolden(const QString& text, const QString& name);

// The trace of one segment of the record at the index in the category.
QStringList traceOf(const QString& category, qint64 index, const QString& caption);

// The headings of a trace, without their "# ".
QStringList headingsOf(const QStringList& trace);
// The heading's line and the rows after it up to the next heading; empty without it.
QStringList sectionOf(const QStringList& trace, const QString& heading);

}  // namespace sheettest
