#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <utility>

namespace platform {
namespace {

// The rename itself reaches the disk once the folder's entry does.
void syncFolder(const QString& folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

AtomicFile::AtomicFile(QString path, Mode mode)
    : path_(std::move(path)),
      mode_(mode),
      temporary_(path_ + QStringLiteral(".XXXXXX") + QLatin1String(kAtomicFileSuffix)) {}

AtomicFile::~AtomicFile() = default;

// A new document holds the person's records: only its owner reads it. A document saved
// again keeps the mode the person may have given it.
bool AtomicFile::open() {
    if (!temporary_.open()) {
        return false;
    }
    const QFileInfo existing(path_);
    const bool kept = mode_ == Mode::KeptOrPrivate && existing.exists();
    return temporary_.setPermissions(kept ? existing.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner);
}

bool AtomicFile::commit() {
    if (!temporary_.isOpen() || !temporary_.flush() || ::fsync(temporary_.handle()) != 0) {
        return false;
    }
    const QString written = temporary_.fileName();
    temporary_.close();
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path_).constData()) !=
        0) {
        return false;
    }
    temporary_.setAutoRemove(false);
    syncFolder(QFileInfo(path_).absolutePath());
    return true;
}

bool writeFileAtomically(const QString& path, QByteArrayView content) {
    AtomicFile file(path);
    return file.open() && file.device().write(content.data(), content.size()) == content.size() &&
           file.commit();
}

}  // namespace platform
