// The catalog key of a model's initial price in the user's currency.
#include <array>

#include "app/Application.h"

QString Application::GetCurrencyString() {
    static constexpr std::array<const char*, 12> kCurrencies = {
        "AUD", "CAD", "CNY", "EUR", "HKD", "JPY", "GBP", "NZD", "NOK", "SEK", "CHF", "USD"};
    const QString currency =
        PreferencesGetString(QStringLiteral("Currency"), QStringLiteral("USD"));
    for (const char* code : kCurrencies) {
        if (currency.compare(QLatin1String(code), Qt::CaseInsensitive) == 0) {
            return QStringLiteral("PurchasePrice") + QLatin1String(code);
        }
    }
    return QString();
}
