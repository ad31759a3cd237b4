/*
 * Answers the questions the layouts ask about one model: its category, its fields, and the keys
 * that suit the user's units and currency. The record is held by reference and has to outlive the
 * page.
 */
#include "specsheet/ModelPage.h"

#include "specsheet/SheetDocuments.h"
#include "specsheet/SheetPreferences.h"
#include "store/PriceCurrency.h"
#include "store/plistDict.h"

namespace specsheet {

bool ModelPage::categoryIsOneOf(std::initializer_list<const char*> keys) const {
    for (const char* key : keys) {
        if (SameText(category_, QLatin1String(key))) {
            return true;
        }
    }
    return false;
}

bool ModelPage::has(const QString& key) const {
    return record_.Exists(key);
}

bool ModelPage::fieldIs(const QString& key, const QString& literal) const {
    return SameText(record_.ReadText(key), literal);
}

bool ModelPage::fieldIsEmpty(const QString& key) const {
    return record_.ReadText(key).isEmpty();
}

bool ModelPage::nameContains(const QString& literal) const {
    return record_.ReadText(QStringLiteral("ModelName")).contains(literal, Qt::CaseInsensitive);
}

QString ModelPage::units(const QString& usKey, const QString& metricKey) const {
    // Tests whether the optional is filled, not the flag in it: a stored false means metric and
    // must count as already read.
    if (!usUnits_) {
        usUnits_ = SameText(PreferenceString(QStringLiteral("Units"), QStringLiteral("US")),
                            QStringLiteral("US"));
    }
    return *usUnits_ ? usKey : metricKey;
}

QString ModelPage::priceKey() const {
    return store::PriceKey(PreferenceString(QStringLiteral("Currency"), QStringLiteral("USD")));
}

}  // namespace specsheet
