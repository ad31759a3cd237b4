#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <optional>

// Pictures by name; names ignore letter case. A picture handed out twice is the same
// QPixmap (equal cacheKey).
class PictureCache {
  public:
    std::optional<QPixmap> find(const QString& name) const;
    void insert(const QString& name, const QPixmap& picture);
    bool contains(const QString& name) const;
    qsizetype count() const { return pictures_.size(); }
    void clear() { pictures_.clear(); }

  private:
    QHash<QString, QPixmap> pictures_;
};
