#pragma once

#include <QString>
#include <QTemporaryDir>

namespace bench {

// A catalog source of `models` generated records spread over every category, built
// into a Resources folder that lives as long as the object.
class SyntheticCatalog {
  public:
    explicit SyntheticCatalog(int models);

    QString resources() const { return folder_.filePath("Resources"); }

  private:
    void writeSource(int models) const;

    QTemporaryDir folder_;
};

}  // namespace bench
