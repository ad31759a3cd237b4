#pragma once

#include <QString>
#include <vector>

namespace smartcategories {

// One specification a Smart Category condition can test: the name the editor shows and
// the key under which a catalog model (or, for ColorLabel and Comments, the user's own
// data) holds the value.
struct Specification {
    QString name;
    QString key;
};

// Every specification, in the stored order. Names are all different; the keys
// AltitudeMetric and ROM each stand behind two names.
const std::vector<Specification>& SpecificationVocabulary();

// The name shown for a key: of its last row when two rows share it; empty for a key that
// is not in the vocabulary. Keys ignore letter case.
QString SpecificationName(const QString& key);

// The rows whose name contains the text, ignoring letter case, sorted by name.
std::vector<Specification> SpecificationsNamed(const QString& text);

}  // namespace smartcategories
