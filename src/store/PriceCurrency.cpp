#include "store/PriceCurrency.h"

#include <array>

namespace store {

QString PriceCurrencyCode(const QString& currency) {
    static constexpr std::array<const char*, 12> kCurrencies = {
        "AUD", "CAD", "CNY", "EUR", "HKD", "JPY", "GBP", "NZD", "NOK", "SEK", "CHF", "USD"};
    for (const char* code : kCurrencies) {
        if (currency.compare(QLatin1String(code), Qt::CaseInsensitive) == 0) {
            return QLatin1String(code);
        }
    }
    return QString();
}

QString PriceKey(const QString& currency) {
    const QString code = PriceCurrencyCode(currency);
    return code.isEmpty() ? QString() : QStringLiteral("PurchasePrice") + code;
}

}  // namespace store
