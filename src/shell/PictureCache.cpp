#include "shell/PictureCache.h"

std::optional<QPixmap> PictureCache::find(const QString& name) const {
    const auto found = pictures_.constFind(name.toCaseFolded());
    if (found == pictures_.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

void PictureCache::insert(const QString& name, const QPixmap& picture) {
    pictures_.insert(name.toCaseFolded(), picture);
}

bool PictureCache::contains(const QString& name) const {
    return pictures_.contains(name.toCaseFolded());
}

void PictureCache::insertMissing(const QString& name) {
    missing_.insert(name.toCaseFolded());
}

bool PictureCache::isMissing(const QString& name) const {
    return missing_.contains(name.toCaseFolded());
}
