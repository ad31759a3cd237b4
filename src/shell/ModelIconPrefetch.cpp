#include "shell/ModelIconPrefetch.h"

#include <QMutexLocker>
#include <QSet>

namespace InterfaceMethods {

void ModelIconPrefetch::decode(const QStringList& iconNames, int side) {
    {
        const QMutexLocker lock(&mutex_);
        if (side != side_) {
            images_.clear();
            side_ = side;
        }
    }
    QSet<QString> done;
    for (const QString& name : iconNames) {
        if (done.contains(name)) {
            continue;
        }
        done.insert(name);
        QImage image = DecodeModelIcon(name, side);
        const QMutexLocker lock(&mutex_);
        if (side_ == side) {
            images_.insert(name, std::move(image));
        }
    }
}

std::optional<QImage> ModelIconPrefetch::take(const QString& iconName, int side) {
    const QMutexLocker lock(&mutex_);
    if (side != side_) {
        return std::nullopt;
    }
    const auto found = images_.find(iconName);
    if (found == images_.end()) {
        return std::nullopt;
    }
    QImage image = std::move(found.value());
    images_.erase(found);
    return image;
}

ModelIconPrefetch& modelIconPrefetch() {
    static ModelIconPrefetch prefetch;
    return prefetch;
}

}  // namespace InterfaceMethods
