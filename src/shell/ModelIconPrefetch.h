#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <optional>

namespace InterfaceMethods {

// The list icon side in points that ModelIconPreviewSize chooses: 40 or 16. Main thread.
int ModelIconSide();
// A list icon of side points at twice as many pixels, from the ready-made size nearest it;
// a null image when the file is missing. Any thread.
QImage DecodeModelIcon(const QString& iconName, int side);

// List icons decoded on a loader thread ahead of the first list fill, so the main thread
// only turns them into pictures. Each icon is taken once; a missing file is kept as a null
// image. Icons of another side than the one asked for are never handed out.
class ModelIconPrefetch {
  public:
    // Shares the work with a few more threads and returns when every icon is decoded.
    void decode(const QStringList& iconNames, int side);
    std::optional<QImage> take(const QString& iconName, int side);

  private:
    // Every step-th icon from the first, so that each thread starts at the top of the list.
    void decodeEvery(const QStringList& iconNames, qsizetype first, qsizetype step, int side);

    QMutex mutex_;
    int side_ = 0;
    QHash<QString, QImage> images_;
};

ModelIconPrefetch& modelIconPrefetch();

}  // namespace InterfaceMethods
