#pragma once

#include <QString>
#include <memory>

#include "store/WindowGeometry.h"
#include "store/plist.h"

namespace storetest {

// Paths and files below the test's temporary folder.
QString pathFor(const QString& name);
QString writeFile(const QString& name, const QByteArray& content);
QByteArray readFile(const QString& path);

// A document read from the given text in memory, standing for the file `name`.
std::unique_ptr<plist> loadText(const QByteArray& content, const QString& name = "doc.plist");

// The lines of a document body, wrapped in the four standard header lines.
QByteArray document(const QByteArray& body);

// Saves the document and returns the bytes written.
QByteArray saveAndRead(plist& doc);

// A document on a file that does not exist yet, for building trees.
std::unique_ptr<plist> emptyDocument(const QString& name = "new.plist");

struct FakeWindow : store::WindowGeometry {
    QString titleText;
    int x = 0, y = 0, w = 0, h = 0;

    QString title() const override { return titleText; }
    int left() const override { return x; }
    int top() const override { return y; }
    int width() const override { return w; }
    int height() const override { return h; }
    void setTitle(const QString& title) override { titleText = title; }
    void setLeft(int left) override { x = left; }
    void setTop(int top) override { y = top; }
    void setWidth(int width) override { w = width; }
    void setHeight(int height) override { h = height; }
};

}  // namespace storetest
