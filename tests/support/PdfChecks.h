#pragma once

#include <QImage>
#include <QMargins>
#include <QString>
#include <QStringList>

namespace test {

// What a PDF reader finds in a PDF file (poppler's tools read it): the text of each page,
// in page order; none when the file cannot be read.
QStringList pdfPageTexts(const QString& pdfPath);

// A page of the file drawn at 72 dots per inch, so that a pixel is a point; null when the
// page cannot be drawn.
QImage pdfPageImage(const QString& pdfPath, int page);

// How far in from each edge the page is blank (white), in pixels.
QMargins blankEdges(const QImage& page);

// The page's grey level on average, from 0 (black) to 255 (white).
int averageGrey(const QImage& page);

// How often the word stands in the text as a whole word.
int wordCount(const QString& text, const QString& word);

}  // namespace test
