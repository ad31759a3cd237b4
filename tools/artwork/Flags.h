#pragma once

#include <QImage>
#include <QStringList>

namespace artwork {

// The twelve currencies whose flags the price rows show.
QStringList currencyCodes();

// The flag of a currency's country or union, centred in a transparent square.
QImage renderFlag(const QString& code, int pixels);

}  // namespace artwork
