#include "store/EditionFlag.h"

#include "BuildSettings.h"

namespace InfoWindowMethods {

bool VellotrixMAS = true;

void CheckVellotrixEdition() {
    CheckVellotrixEdition(QString::fromUtf8(build_settings::kBuildLabel));
}

void CheckVellotrixEdition(const QString& buildLabel) {
    VellotrixMAS = buildLabel.contains(QLatin1Char('A'), Qt::CaseInsensitive);
}

}  // namespace InfoWindowMethods
