#pragma once

#include <QString>
#include <vector>

namespace InfoWindowMethods {

// The lines of an enciphered catalog file, deciphered on several cores before the
// document reads them. While a batch is in use on a thread, the document's line decipher
// on that thread takes each line's plain text from it: a line that equals the stored line
// at the batch's next position gives that position's plain text, any other line is
// deciphered on its own. The tree read is therefore the one a line-by-line load gives.
class PredecipheredLines {
  public:
    // Lines that fail to decipher keep no plain text; the document meets the error when
    // it deciphers them itself.
    static PredecipheredLines fromFile(const QString& path);

    bool take(const QString& storedLine, QString& plainLine);

  private:
    std::vector<QString> stored_;
    std::vector<QString> plain_;
    std::vector<char> deciphered_;
    std::size_t next_ = 0;
};

// Makes a batch the source of plain lines on the calling thread for its lifetime.
class UsePredecipheredLines {
  public:
    explicit UsePredecipheredLines(PredecipheredLines& lines);
    ~UsePredecipheredLines();
    UsePredecipheredLines(const UsePredecipheredLines&) = delete;
    UsePredecipheredLines& operator=(const UsePredecipheredLines&) = delete;

  private:
    PredecipheredLines* previous_;
};

// The line decipher that documents use for the catalog files: the thread's batch when
// it has the line, VXProcessDB otherwise.
QString DecipherCatalogLine(const QString& line);

}  // namespace InfoWindowMethods
