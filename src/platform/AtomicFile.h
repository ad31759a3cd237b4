#pragma once

#include <QByteArrayView>
#include <QString>
#include <QTemporaryFile>

namespace platform {

// A save that a reader sees whole or not at all: the content goes into a temporary file
// beside the document, reaches the disk, and is renamed over the document. A new document
// is readable by its owner only; one saved again keeps its mode, unless the save is of a
// private file, which is always its owner's alone. The temporary file is named after the
// document, then "." and six random characters, then kAtomicFileSuffix, so that the
// leftover of a save killed half-way is told from any file a person names.
inline constexpr char kAtomicFileSuffix[] = ".vxsave";

class AtomicFile {
  public:
    enum class Mode { KeptOrPrivate, Private };

    explicit AtomicFile(QString path, Mode mode = Mode::KeptOrPrivate);
    ~AtomicFile();  // a file not committed is removed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    QIODevice& device() { return temporary_; }
    // Puts the written content in the document's place; false, with the old document
    // kept, when any step failed.
    bool commit();

  private:
    QString path_;
    Mode mode_;
    QTemporaryFile temporary_;
};

// The whole content written through an AtomicFile.
bool writeFileAtomically(const QString& path, QByteArrayView content);

}  // namespace platform
