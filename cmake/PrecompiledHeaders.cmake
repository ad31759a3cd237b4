# Headers that nearly every file includes, parsed once per target instead of once per file.
set(VX_COMMON_HEADERS
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString> <QStringList>
  <QVariant> <functional> <memory> <optional> <vector>)
