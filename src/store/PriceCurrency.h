#pragma once

#include <QString>

namespace store {

// The currency of the catalog's prices that the code names, compared ignoring case with
// "AUD", "CAD", "CNY", "EUR", "HKD", "JPY", "GBP", "NZD", "NOK", "SEK", "CHF" and "USD" in
// that order, given in capitals; the empty text for any other code.
QString PriceCurrencyCode(const QString& currency);

// The catalog key of a model's initial price in that currency ("PurchasePriceEUR"), or
// the empty text.
QString PriceKey(const QString& currency);

}  // namespace store
