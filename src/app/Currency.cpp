// The catalog key of a model's initial price in the user's currency.
#include "app/Application.h"
#include "store/PriceCurrency.h"

QString Application::GetCurrencyString() {
    return store::PriceKey(PreferencesGetString(QStringLiteral("Currency"), QStringLiteral("USD")));
}
