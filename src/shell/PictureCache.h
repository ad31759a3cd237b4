#pragma once

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <optional>

// Pictures by name; names ignore letter case. A picture handed out twice is the same
// QPixmap (equal cacheKey). Names known to have no picture are kept apart.
class PictureCache {
  public:
    std::optional<QPixmap> find(const QString& name) const;
    void insert(const QString& name, const QPixmap& picture);
    bool contains(const QString& name) const;
    qsizetype count() const { return pictures_.size(); }
    void insertMissing(const QString& name);
    bool isMissing(const QString& name) const;
    void clear() {
        pictures_.clear();
        missing_.clear();
    }

  private:
    QHash<QString, QPixmap> pictures_;
    QSet<QString> missing_;
};
