#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class plistDict;

namespace store {

class LineReader;

// Reads the XML property-list line layout into a tree: one element per line, lines
// indented by control characters. Lines of the enciphered catalog files are deciphered
// first. Reading is iterative, so the depth of a file cannot exhaust the stack.
class plistReader {
  public:
    plistReader(LineReader& lines, bool decipher);

    bool atEnd();
    QByteArray nextLine();

    // Reads the body of `root` up to its closing line; false when the input ended first.
    bool readBody(plistDict& root);

  private:
    struct Frame {
        plistDict* node = nullptr;
        QString key;
        QString type;
        QString value;
        bool valueOpen = false;
    };

    void readLine(QByteArrayView line);
    void handlePiece(QByteArrayView piece);
    void continueValue(Frame& frame, QByteArrayView piece);
    void handleElement(Frame& frame, QByteArrayView piece);
    void openElement(Frame& frame, QByteArrayView tag, QByteArrayView rest);
    void closeValue(Frame& frame);
    QString elementKey(const Frame& frame) const;

    LineReader& lines_;
    bool decipher_;
    std::vector<Frame> frames_;
};

}  // namespace store
