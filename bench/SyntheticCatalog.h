#pragma once

#include <QString>
#include <QTemporaryDir>

namespace bench {

// The shipped catalog's sources with every model record repeated `scale` times, built into
// a Resources folder that lives as long as the object. The copies keep the shipped records'
// keys, types and text sizes; only their UUIDs and names differ. Scale 1 is the shipped
// catalog itself.
class SyntheticCatalog {
  public:
    explicit SyntheticCatalog(int scale);

    QString resources() const { return folder_.filePath("Resources"); }

  private:
    void writeSource(int scale) const;

    QTemporaryDir folder_;
};

}  // namespace bench
