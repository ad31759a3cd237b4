#pragma once

#include <QByteArray>
#include <QString>
#include <utility>

class QIODevice;

namespace store {

// Where the writer puts its lines.
class LineWriter {
  public:
    virtual ~LineWriter() = default;
    virtual void writeLine(const QString& line) = 0;
};

// Lines in UTF-8 with line-feed endings, buffered onto a device.
class DeviceLineWriter final : public LineWriter {
  public:
    explicit DeviceLineWriter(QIODevice& device);
    ~DeviceLineWriter() override;

    void writeLine(const QString& line) override;
    // Writes what is buffered; false once any write has failed.
    bool flush();

  private:
    QIODevice& device_;
    QByteArray buffer_;
    bool ok_ = true;
};

// Lines in UTF-8 with line-feed endings, collected in memory.
class ByteLineWriter final : public LineWriter {
  public:
    void writeLine(const QString& line) override {
        bytes_ += line.toUtf8();
        bytes_ += '\n';
    }
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

// Lines collected into one text, each followed by the given line end.
class TextLineWriter final : public LineWriter {
  public:
    explicit TextLineWriter(QString lineEnd) : lineEnd_(std::move(lineEnd)) {}

    void writeLine(const QString& line) override { text_ += line + lineEnd_; }
    const QString& text() const { return text_; }

  private:
    QString lineEnd_;
    QString text_;
};

}  // namespace store
